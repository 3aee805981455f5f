#!/bin/sh
# Checks what the desktop gets from an install: installs the build into a scratch
# prefix, then asks the desktop's own tools about the launcher and the file type.
# Usage: check-desktop.sh <build folder>
set -eu
build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavlodesktop.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" || { cat "$scratch/install.log"; fail "install"; }
for f in bin/Tavloplan lib/libtlbasecore.so.1 lib/libtlgraphics.so.1 lib/libtlganttmodule.so.1 \
         lib/libtlimportexport.so.1 Config/settings.xml lang/de.qm lang/qt_de.qm lang/qtbase_de.qm \
         lang/qt_jp.qm lang/qt_ch.qm lang/qt_zh_CN.qm \
         share/applications/tavloplan.desktop share/mime/packages/tavloplan.xml \
         share/icons/hicolor/scalable/apps/tavloplan.svg; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
if command -v readelf > /dev/null; then
    readelf -d "$prefix/bin/Tavloplan" | grep -q 'RUNPATH.*\$ORIGIN/../lib' || fail "the program does not find lib/ beside bin/"
fi

desktop=$prefix/share/applications/tavloplan.desktop
grep -qx 'Exec=Tavloplan %f' "$desktop" || fail "Exec line"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is missing (desktop-file-utils): launcher not validated"
fi
if command -v xmllint > /dev/null; then
    xmllint --noout "$prefix/share/mime/packages/tavloplan.xml" "$prefix/share/icons/hicolor/scalable/apps/tavloplan.svg" \
        || fail "xml"
fi
if command -v update-mime-database > /dev/null; then
    # The database built from our package alone maps the suffix to our type.
    update-mime-database "$prefix/share/mime" > /dev/null 2>&1 || fail "update-mime-database"
    grep -q 'application/x-tavloplan:\*\.tlpx' "$prefix/share/mime/globs2" || fail "no .tlpx glob in the built database"
else
    echo "update-mime-database is missing (shared-mime-info): file type not checked"
fi
grep -q 'MimeType=application/x-tavloplan;' "$desktop" || fail "launcher does not claim the project type"
echo "desktop integration: 1 passed, 0 failed"
