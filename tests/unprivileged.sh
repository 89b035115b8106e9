#!/bin/sh
# Runs a test program (and its arguments) with file permissions applying to it. The tests of a
# database file the user may only read need that: root writes a read-only file all the same.
#
#   not root: the program runs as it is;
#   root:     it runs as root without the capabilities that override file permissions
#             (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, taken out of the bounding set): a file's owner
#             bits then hold for root as for any owner, while the build folder, the display and the
#             temporary folders stay root's own, wherever the build folder is.
set -eu

if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
if [ ! -x "$1" ]; then
    echo "unprivileged.sh: no program $1" >&2
    exit 1
fi
exec setpriv --bounding-set=-dac_override,-dac_read_search -- "$@"
