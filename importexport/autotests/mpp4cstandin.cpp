// A stand-in for the .mpp converter, built for the tests only and never installed.
// Its "conversion" copies the input to the output: the tests hand it a Microsoft
// Project XML file named like an .mpp file. It remembers the last output path so that
// a test can check where the bridge asked it to write.
#include <cstdio>
#include <cstring>

namespace {
char lastXmlPath[4096];
}

extern "C" __attribute__((visibility("default"))) int mpp4c_export_xml_a(const char *mppPath, const char *xmlPath)
{
    if (!mppPath || !xmlPath)
        return 3;
    std::strncpy(lastXmlPath, xmlPath, sizeof lastXmlPath - 1);
    FILE *in = std::fopen(mppPath, "rb");
    if (!in)
        return 2;
    FILE *out = std::fopen(xmlPath, "wb");
    if (!out) {
        std::fclose(in);
        return 2;
    }
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        std::fwrite(buffer, 1, n, out);
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 2;
}

extern "C" __attribute__((visibility("default"))) const char *mpp4c_standin_last_xml_path() { return lastXmlPath; }
