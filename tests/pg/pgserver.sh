#!/bin/sh
# A PostgreSQL 15 server of the tests' own for the team database: TLS only, on 127.0.0.1 and a free
# port, SCRAM passwords, a database kardval whose schema kardval belongs to an owner role nobody logs in
# as, set up as the README tells an office to: an administrator's login (a member of the owner: makes
# and upgrades the tables), an editor role (reads and writes rows only) and a reader role (reads).
# The system's own cluster, if any, is neither used nor touched.
#
#   pgserver.sh start DIR    a fresh cluster; writes DIR/server.env (KEY=value lines, mode 600) and the
#                            test CA's certificate and key to DIR
#   pgserver.sh restart DIR  stops the server and starts the same cluster on the same port, data kept
#   pgserver.sh stop DIR     stops the server and removes the cluster; nothing to stop is no error
#   pgserver.sh schema DIR NAME
#                            a fresh schema NAME ([a-z0-9_], dropped first when there) set up as the
#                            schema kardval is, so that each test program works on tables of its own
#                            (the tables themselves are the administrator's step: kardval-db migrate)
#
# initdb refuses root: as root the server runs as the user postgres (or $KARDVAL_PG_SERVER_USER).
# DIR may lie under a folder only root may enter, so the cluster, its certificate and key live in a
# fresh folder under /tmp that the server's user owns; server.env records where.
# No password is printed or passed on a command line.
set -eu

PG_BIN=${KARDVAL_PG_BIN:-/usr/lib/postgresql/15/bin}
SUPERUSER=postgres
OWNER=kardval_owner
ADMIN=kardval_admin
EDITOR=kardval_editor
READER=kardval_reader
# An engineer's own login, a member of the editor role (as an office would give each engineer). The
# tests log in as the editor and reader roles themselves; an office gives them no login (README).
ENGINEER=kardval_engineer
DATABASE=kardval

die() {
    echo "pgserver.sh: $*" >&2
    exit 1
}

usage() {
    echo "usage: pgserver.sh start|restart|stop DIR | schema DIR NAME" >&2
    exit 2
}

# Runs a command as the server's user ($server_user; empty: as the caller).
as_server() {
    if [ -n "$server_user" ]; then
        runuser -u "$server_user" -- "$@"
    else
        "$@"
    fi
}

# A value of DIR/server.env (the file is read, never sourced).
env_value() {
    sed -n "s/^$1=//p" "$env_file" | sed "s/^'\(.*\)'\$/\1/"
}

# One KEY=value line; values with characters the shell would split or expand are single-quoted.
env_line() {
    case $2 in
    *[!A-Za-z0-9_./:@+,-]*) printf "%s='%s'\n" "$1" "$2" ;;
    *) printf '%s=%s\n' "$1" "$2" ;;
    esac
}

random_hex() {
    od -An -N"$1" -tx1 /dev/urandom | tr -d ' \n'
}

# The last lines of the server's log, for a failure's message.
log_tail() {
    if [ -f "$tmp/server.log" ]; then
        tail -n 5 "$tmp/server.log" >&2
    fi
}

check_tools() {
    for tool in initdb pg_ctl psql; do
        [ -x "$PG_BIN/$tool" ] || die "no $PG_BIN/$tool: install postgresql-15 (scripts/setup-debian.sh)"
    done
    command -v openssl >/dev/null || die "no openssl: install openssl (scripts/setup-debian.sh)"
    if [ "$(id -u)" -eq 0 ]; then
        server_user=${KARDVAL_PG_SERVER_USER:-postgres}
        id -u "$server_user" >/dev/null 2>&1 ||
            die "running as root, and there is no user $server_user to run the server (initdb refuses root)"
        command -v runuser >/dev/null || die "no runuser (util-linux) to run the server as $server_user"
    else
        server_user=
    fi
}

# pg_ctl start on the port of kardval.conf; the caller reads the log when it fails.
pg_start() {
    as_server "$PG_BIN/pg_ctl" -D "$tmp/data" -l "$tmp/server.log" -w -t 30 -s start >/dev/null 2>&1
}

# fsync off, as PostgreSQL's own tests run: a test never loses the machine, and a clean stop
# still writes everything (a restart keeps the data).
write_config() {
    cat >"$tmp/data/kardval.conf" <<EOF
listen_addresses = '127.0.0.1'
port = $1
unix_socket_directories = '$tmp'
ssl = on
ssl_cert_file = '$tmp/server.crt'
ssl_key_file = '$tmp/server.key'
password_encryption = 'scram-sha-256'
fsync = off
EOF
    [ -z "$server_user" ] || chown "$server_user": "$tmp/data/kardval.conf"
}

# The test CA (certificate and key in DIR) and the server's certificate for localhost and 127.0.0.1
# (in the cluster's folder, its key readable by the server's user only: PostgreSQL refuses a key
# others may read).
make_certificates() {
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 7 \
        -subj "/CN=KardVal test CA" -keyout "$dir/ca.key" -out "$dir/ca.crt" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
        2>/dev/null || die "openssl could not make the test CA"
    openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=localhost" \
        -keyout "$tmp/server.key" -out "$tmp/server.csr" 2>/dev/null ||
        die "openssl could not make the server's key"
    printf '%s\n' "subjectAltName=DNS:localhost,IP:127.0.0.1" "extendedKeyUsage=serverAuth" \
        "basicConstraints=CA:FALSE" >"$tmp/server.ext"
    openssl x509 -req -in "$tmp/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" \
        -set_serial "0x$(random_hex 8)" -days 7 -extfile "$tmp/server.ext" -out "$tmp/server.crt" \
        2>/dev/null || die "openssl could not sign the server's certificate"
    rm -f "$tmp/server.csr" "$tmp/server.ext"
    chmod 600 "$dir/ca.key" "$tmp/server.key"
    chmod 644 "$dir/ca.crt" "$tmp/server.crt"
    [ -z "$server_user" ] || chown "$server_user": "$tmp/server.key" "$tmp/server.crt"
}

# The statements that make the schema $1 as the README's setup does: it belongs to the owner role; the
# editors may read and write its rows, the readers read them; the tables come later, from the
# administrator (kardval-db migrate), and take these rights from the default privileges.
schema_sql() {
    printf '%s\n' \
        "CREATE SCHEMA $1 AUTHORIZATION $OWNER;" \
        "GRANT USAGE ON SCHEMA $1 TO $EDITOR, $READER;" \
        "ALTER DEFAULT PRIVILEGES FOR ROLE $OWNER IN SCHEMA $1 GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO $EDITOR;" \
        "ALTER DEFAULT PRIVILEGES FOR ROLE $OWNER IN SCHEMA $1 GRANT USAGE, SELECT ON SEQUENCES TO $EDITOR;" \
        "ALTER DEFAULT PRIVILEGES FOR ROLE $OWNER IN SCHEMA $1 GRANT SELECT ON TABLES TO $READER;"
}

start() {
    mkdir -p "$dir"
    # A server an earlier run left behind (its stop never ran) goes first.
    stop
    check_tools
    umask 077
    tmp=$(mktemp -d /tmp/kardval-pg.XXXXXX)
    started=
    trap 'failed_start' EXIT
    trap 'exit 1' HUP INT TERM
    [ -z "$server_user" ] || chown "$server_user": "$tmp"
    # The server's user may not be allowed into the caller's working folder.
    cd "$tmp"

    make_certificates

    # The superuser's password: only in the cluster's folder, for psql on the socket.
    superuser_password=$(random_hex 24)
    printf '%s\n' "$superuser_password" >"$tmp/superuser.pw"
    printf '*:*:*:%s:%s\n' "$SUPERUSER" "$superuser_password" >"$tmp/pgpass"
    [ -z "$server_user" ] || chown "$server_user": "$tmp/superuser.pw" "$tmp/pgpass"
    as_server "$PG_BIN/initdb" -D "$tmp/data" -U "$SUPERUSER" --pwfile="$tmp/superuser.pw" \
        --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 --no-sync --no-instructions \
        >"$tmp/initdb.log" 2>&1 || {
        tail -n 5 "$tmp/initdb.log" >&2
        die "initdb failed"
    }
    rm -f "$tmp/superuser.pw"

    echo "include 'kardval.conf'" >>"$tmp/data/postgresql.conf"
    # First match wins: the superuser on the socket; the database kardval over TLS from 127.0.0.1;
    # anything without TLS turned away with a clear reason; everything else has no entry.
    cat >"$tmp/data/pg_hba.conf" <<EOF
# TYPE    DATABASE  USER      ADDRESS       METHOD
local     all       $SUPERUSER              scram-sha-256
hostssl   $DATABASE   all       127.0.0.1/32  scram-sha-256
hostnossl all       all       0.0.0.0/0     reject
EOF

    # A free port: start on ports from a random one below the kernel's ephemeral range (32768-), or
    # from $KARDVAL_PG_PORT_FIRST, until the server binds. Only a taken port is tried again; any
    # other failure stops here.
    [ -z "$server_user" ] || as_server touch "$tmp/server.log"
    port_base=${KARDVAL_PG_PORT_FIRST:-$((20000 + $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 12000))}
    attempt=0
    while :; do
        port=$((port_base + attempt))
        write_config "$port"
        : >"$tmp/server.log"
        if pg_start; then
            break
        fi
        if ! grep -q "Address already in use" "$tmp/server.log" || [ "$attempt" -ge 20 ]; then
            log_tail
            die "the server did not start (log above)"
        fi
        attempt=$((attempt + 1))
    done
    started=1

    editor_password=$(random_hex 24)
    reader_password=$(random_hex 24)
    engineer_password=$(random_hex 24)
    admin_password=$(random_hex 24)
    # The script comes on standard input (printf is built in): the passwords are on no command line,
    # and a failing statement is not written to the log with them. The roles and grants are the
    # README's.
    printf '%s\n' \
        "SET log_min_error_statement = panic;" \
        "CREATE ROLE $OWNER NOLOGIN;" \
        "CREATE ROLE $EDITOR LOGIN PASSWORD '$editor_password';" \
        "CREATE ROLE $READER LOGIN PASSWORD '$reader_password';" \
        "CREATE ROLE $ENGINEER LOGIN PASSWORD '$engineer_password' IN ROLE $EDITOR;" \
        "CREATE ROLE $ADMIN LOGIN PASSWORD '$admin_password' IN ROLE $OWNER;" \
        "CREATE DATABASE $DATABASE;" \
        "REVOKE ALL ON DATABASE $DATABASE FROM PUBLIC;" \
        "GRANT CONNECT, TEMPORARY ON DATABASE $DATABASE TO $OWNER, $EDITOR, $READER, $ENGINEER, $ADMIN;" \
        "\\connect $DATABASE" \
        "$(schema_sql "$DATABASE")" \
        "ALTER ROLE $EDITOR IN DATABASE $DATABASE SET search_path = $DATABASE;" \
        "ALTER ROLE $READER IN DATABASE $DATABASE SET search_path = $DATABASE;" \
        "ALTER ROLE $ADMIN IN DATABASE $DATABASE SET search_path = $DATABASE;" |
        PGPASSFILE="$tmp/pgpass" as_server "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$tmp" -p "$port" \
            -U "$SUPERUSER" -d postgres >"$tmp/psql.log" 2>&1 || {
        tail -n 5 "$tmp/psql.log" >&2
        die "could not create the database and its roles"
    }

    {
        env_line KARDVAL_PG_HOST 127.0.0.1
        env_line KARDVAL_PG_PORT "$port"
        env_line KARDVAL_PG_DB "$DATABASE"
        env_line KARDVAL_PG_CA "$dir/ca.crt"
        env_line KARDVAL_PG_EDITOR "$EDITOR"
        env_line KARDVAL_PG_EDITOR_PASSWORD "$editor_password"
        env_line KARDVAL_PG_READER "$READER"
        env_line KARDVAL_PG_READER_PASSWORD "$reader_password"
        env_line KARDVAL_PG_ENGINEER "$ENGINEER"
        env_line KARDVAL_PG_ENGINEER_PASSWORD "$engineer_password"
        env_line KARDVAL_PG_ADMIN "$ADMIN"
        env_line KARDVAL_PG_ADMIN_PASSWORD "$admin_password"
        env_line KARDVAL_PG_DATA "$tmp/data"
        env_line KARDVAL_PG_TMP "$tmp"
        env_line KARDVAL_PG_SERVER_USER "$server_user"
    } >"$env_file.new"
    chmod 600 "$env_file.new"
    mv "$env_file.new" "$env_file"
    trap - EXIT
    echo "pgserver.sh: PostgreSQL on 127.0.0.1:$port, cluster $tmp/data"
}

# Undoes a start that failed half-way: the server stopped, the cluster's folder removed.
failed_start() {
    status=$?
    if [ -n "$started" ]; then
        as_server "$PG_BIN/pg_ctl" -D "$tmp/data" -m immediate -w -s stop >/dev/null 2>&1 || true
    fi
    cd /
    rm -rf "$tmp"
    rm -f "$env_file" "$env_file.new"
    exit "$status"
}

# Reads where the cluster is from server.env; refuses a folder this script did not make.
read_env() {
    tmp=$(env_value KARDVAL_PG_TMP)
    data=$(env_value KARDVAL_PG_DATA)
    server_user=$(env_value KARDVAL_PG_SERVER_USER)
    case $tmp in
    /tmp/kardval-pg.*) ;;
    *) die "$env_file names no cluster folder of this script ('$tmp')" ;;
    esac
    case $tmp in
    */../* | */..) die "$env_file names no cluster folder of this script ('$tmp')" ;;
    esac
}

server_running() {
    [ -f "$data/postmaster.pid" ] && as_server "$PG_BIN/pg_ctl" -D "$data" status >/dev/null 2>&1
}

stop() {
    [ -f "$env_file" ] || return 0
    read_env
    cd /
    if [ -d "$data" ] && server_running; then
        as_server "$PG_BIN/pg_ctl" -D "$data" -m fast -w -t 30 -s stop ||
            die "the server in $data did not stop"
    fi
    rm -rf "$tmp"
    rm -f "$env_file" "$dir/ca.crt" "$dir/ca.key"
}

restart() {
    [ -f "$env_file" ] || die "no server to restart: $env_file is missing"
    read_env
    cd /
    [ -d "$data" ] || die "the cluster $data is gone"
    if server_running; then
        as_server "$PG_BIN/pg_ctl" -D "$data" -m fast -w -t 30 -s stop ||
            die "the server in $data did not stop"
    fi
    : >"$tmp/server.log"
    pg_start || {
        log_tail
        die "the server did not start again (log above; its port may have been taken meanwhile)"
    }
}

# A schema like kardval for one test program.
schema() {
    [ -f "$env_file" ] || die "no server: $env_file is missing"
    read_env
    cd /
    port=$(env_value KARDVAL_PG_PORT)
    printf '%s\n' \
        "DROP SCHEMA IF EXISTS $schema_name CASCADE;" \
        "$(schema_sql "$schema_name")" |
        PGPASSFILE="$tmp/pgpass" as_server "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$tmp" -p "$port" \
            -U "$SUPERUSER" -d "$DATABASE" >"$tmp/schema.log" 2>&1 || {
        tail -n 5 "$tmp/schema.log" >&2
        die "could not make the schema $schema_name"
    }
}

command=${1:-}
if [ "$command" = schema ]; then
    [ $# -eq 3 ] || usage
    schema_name=$3
    case $schema_name in
    "" | *[!a-z0-9_]* | [0-9]*) die "a schema's name is [a-z0-9_], not beginning with a digit: '$schema_name'" ;;
    esac
    set -- "$1" "$2"
fi
[ $# -eq 2 ] || usage
case $2 in
/*) dir=$2 ;;
*) dir=$(pwd)/$2 ;;
esac
case $dir in
*"'"* | *"
"*) die "DIR may not hold a quote or a line break: $dir" ;;
esac
env_file=$dir/server.env

case $command in
start) start ;;
restart) restart ;;
stop) stop ;;
schema) schema ;;
*) usage ;;
esac
