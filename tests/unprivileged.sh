#!/bin/sh
# Runs a test program (and its arguments) as a user that file permissions apply to. The tests of a
# database file the user may only read need one: root writes a read-only file all the same.
#
#   not root: the program runs as it is, on the display it was given;
#   root:     it runs as the test user ($KARDVAL_TEST_USER, default kardval-test; scripts/test.sh
#             creates it) with a clean environment, a home and runtime folder of its own under /tmp,
#             and an X display of its own (root's xvfb-run display is closed to other users);
#   root without that user: exit 77, which CTest reports as a skipped test.
set -eu

if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi

user="${KARDVAL_TEST_USER:-kardval-test}"
if ! id -u "$user" >/dev/null 2>&1; then
    echo "unprivileged.sh: run as root, and there is no user '$user' to run $1 as: skipped." >&2
    echo "unprivileged.sh: scripts/test.sh creates it (useradd --system $user)." >&2
    exit 77
fi
group="$(id -g "$user")"
as_user() {
    setpriv --reuid="$user" --regid="$group" --init-groups -- "$@"
}

if [ ! -x "$1" ]; then
    echo "unprivileged.sh: no program $1" >&2
    exit 1
fi
if ! as_user test -x "$1"; then
    echo "unprivileged.sh: user '$user' cannot run $1: every folder above the build folder must be" >&2
    echo "unprivileged.sh: readable and searchable by others (chmod o+rx)." >&2
    exit 1
fi

home="$(mktemp -d /tmp/kardval-test-home.XXXXXX)"
trap 'rm -rf "$home"' EXIT
chown "$user:$group" "$home"

status=0
as_user env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" TMPDIR=/tmp \
    LANG="${LANG:-C.UTF-8}" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@" || status=$?
exit "$status"
