// Two outlines read from path data text and combined by every boolean operation.
#include "testsupport/pathbooleanfuzzcase.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PathBooleanFuzz::run(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
