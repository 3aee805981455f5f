#!/usr/bin/env python3
"""Hands the unfinished messages of a catalogue to a translator and takes the work back.

    tools/tsfill.py export data/lang/de.ts work.txt   the unfinished messages, one block each
    tools/tsfill.py merge data/lang/de.ts filled.txt  their translations into the catalogue
    tools/tsfill.py check data/lang/de.ts             what keeps the catalogue from being offered

The work file lists each message as
    #12 [Context] (numerus) comment
    source text
with line breaks of the text written as a backslash and n (a backslash itself as two). The
filled file answers with lines "#12<TAB>translation" (or "#12|translation") in the same notation (a numerus message
gives its forms separated by " ||| "). Merging writes the translation, drops the unfinished
mark and leaves everything else of the catalogue as lupdate wrote it, so that lupdate keeps the
work on its next run. The numbers are the messages' places in the catalogue: export again after
lupdate has changed it.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "\\": "\\", "t": "\t"}.get(text[i + 1], "\\" + text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def messages(root):
    """(key, message element) for each message: key = (context, source, comment)."""
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.findall("message"):
            yield (name, message.findtext("source", ""), message.findtext("comment", "")), message


def is_unfinished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return translation is None or translation.get("type") == "unfinished"
    forms = translation.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
    return any(not t for t in texts)


def placeholders(text):
    return sorted(set(p.replace("L", "") for p in PLACEHOLDER.findall(text or "")))


def problems(path):
    """What keeps a catalogue from being offered: unfinished or empty translations, and
    translations whose placeholders are not their source's."""
    found = []
    for (context, source, comment), message in messages(ET.parse(path).getroot()):
        where = "%s: %r" % (context, source)
        if is_unfinished(message):
            found.append("unfinished " + where)
            continue
        translation = message.find("translation")
        forms = translation.findall("numerusform")
        texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
        wanted = placeholders(source)
        for text in texts:
            got = placeholders(text)
            # A numerus form may leave %n out (a language's "one" form often does).
            if message.get("numerus") == "yes":
                got = sorted(set(got) | ({"%n"} & set(wanted)))
            if got != wanted:
                found.append("placeholders %s for %s in %s" % (got, wanted, where))
    return found


def export(catalogue, work):
    root = ET.parse(catalogue).getroot()
    with open(work, "w", encoding="utf-8") as out:
        for number, ((context, source, comment), message) in enumerate(messages(root)):
            if not is_unfinished(message):
                continue
            head = "#%d [%s]" % (number, context)
            if message.get("numerus") == "yes":
                head += " (numerus)"
            if comment:
                head += " " + escape(comment)
            out.write("%s\n%s\n" % (head, escape(source)))


def read_filled(path):
    filled = {}
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            line = line.rstrip("\n")
            found = re.match(r"#(\d+)[\t|]", line)
            if not found:
                continue
            number, text = line[: found.end() - 1], line[found.end() :]
            filled[int(number[1:])] = unescape(text)
    return filled


def merge(catalogue, filled_path):
    """Edits the catalogue's text in place, so lupdate's layout stays byte for byte."""
    filled = read_filled(filled_path)
    with open(catalogue, encoding="utf-8") as fh:
        text = fh.read()
    root = ET.fromstring(text.encode("utf-8"))
    keys = [key for key, _ in messages(root)]
    # The message blocks in file order, found by the same walk as the numbers.
    blocks = list(re.finditer(r"<message( numerus=\"yes\")?>.*?</message>", text, re.S))
    if len(blocks) != len(keys):
        raise SystemExit("tsfill: %s has messages the walk does not see" % catalogue)
    pieces = []
    last = 0
    done = 0
    for number, block in enumerate(blocks):
        if number not in filled:
            continue
        body = block.group(0)
        translation = filled[number]
        if block.group(1):
            forms = translation.split(" ||| ")
            inner = "".join("\n            <numerusform>%s</numerusform>" % xml_text(f) for f in forms)
            new = "<translation>%s\n        </translation>" % inner
        else:
            new = "<translation>%s</translation>" % xml_text(translation)
        body = re.sub(r"<translation[^>]*/>|<translation[^>]*>.*?</translation>", lambda _: new, body, count=1,
                      flags=re.S)
        pieces.append(text[last:block.start()])
        pieces.append(body)
        last = block.end()
        done += 1
    pieces.append(text[last:])
    result = "".join(pieces)
    ET.fromstring(result.encode("utf-8"))  # still well-formed
    with open(catalogue, "w", encoding="utf-8") as fh:
        fh.write(result)
    return done


def xml_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("'", "&apos;"))


def main(argv):
    if len(argv) >= 2 and argv[0] == "export" and len(argv) == 3:
        export(argv[1], argv[2])
        return 0
    if len(argv) == 3 and argv[0] == "merge":
        print("%d translations merged into %s" % (merge(argv[1], argv[2]), argv[1]))
        return 0
    if len(argv) >= 2 and argv[0] == "check":
        failed = False
        for path in argv[1:]:
            found = problems(path)
            for line in found[:30]:
                print("%s: %s" % (path, line))
            if len(found) > 30:
                print("%s: ... %d in all" % (path, len(found)))
            failed = failed or bool(found)
        return 1 if failed else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
