#!/bin/sh
# Runs one test program as the unprivileged user "nobody" (through run-test.sh), for the
# cases where file modes matter: root reads and writes whatever a mode says. Run by a
# normal user, the test simply runs as that user. Exits 77 (skipped) when it cannot.
here=$(dirname "$0")
if [ "$(id -u)" != 0 ]; then
    exec sh "$here/run-test.sh" "$@"
fi
setpriv=$(command -v setpriv) || { echo "setpriv is not installed" >&2; exit 77; }
as_nobody="$setpriv --reuid=65534 --regid=65534 --clear-groups"
if ! $as_nobody sh -c 'test -x "$1" && test -r "$2"' sh "$1" "$here/run-test.sh"; then
    echo "the build folder is closed to other users" >&2
    exit 77
fi
# The scratch folders of run-test.sh are made by nobody, in a temporary folder it may use.
TMPDIR=/tmp exec $as_nobody sh "$here/run-test.sh" "$@"
