#!/bin/sh
# The HTTP server layer against nginx on loopback, in one run: both serve the
# same 2 KB JSON body (nginx as a static file, ours from a handler on the
# service thread) with the same number of worker threads, and wrk measures
# requests per second and the 99th percentile of latency of each.
#
#   bench/serveur_http/bench_http.sh <cy_bench_serveur_http> [workers] [connections] [seconds]
#
# Needs the Debian packages wrk and nginx (nginx-light is enough).
# MODE_CY=separe runs our I/O threads apart from the server thread.
# CPUS_SERVEURS and CPUS_WRK (taskset lists of single cores, e.g. "2,3" and
# "4,5") pin both servers to the same cores and wrk to others, so that the two
# are compared on equal terms on a busy machine. Each worker is then held on
# a core of its own, the same for both servers: nginx's n-th worker and our
# n-th I/O thread (the server thread first) on the n-th core of the list; our
# service thread may run on any of them. On a virtual machine whose cores do
# not run at the same speed, this keeps a run from comparing a worker on a
# fast core with one on a slow core.
set -eu

PROGRAMME=${1:?path of cy_bench_serveur_http}
WORKERS=${2:-2}
CONNEXIONS=${3:-64}
DUREE=${4:-10}
PORT_NGINX=${PORT_NGINX:-18481}
PORT_CY=${PORT_CY:-18482}
CPUS_SERVEURS=${CPUS_SERVEURS:-}
CPUS_WRK=${CPUS_WRK:-}
# A command prefix (word-split on purpose): taskset execs the command, so the
# pid of a background job stays the server's own.
EPINGLER_SERVEURS=""
EPINGLER_WRK=""
[ -n "$CPUS_SERVEURS" ] && EPINGLER_SERVEURS="taskset -c $CPUS_SERVEURS"
[ -n "$CPUS_WRK" ] && EPINGLER_WRK="taskset -c $CPUS_WRK"

command -v wrk >/dev/null || { echo "wrk is missing (apt-get install wrk)" >&2; exit 1; }
NGINX=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$NGINX" ] || { echo "nginx is missing (apt-get install nginx-light)" >&2; exit 1; }

DOSSIER=$(mktemp -d)
PID_NGINX=""
PID_CY=""
nettoyer() {
  [ -n "$PID_NGINX" ] && kill "$PID_NGINX" 2>/dev/null || true
  [ -n "$PID_CY" ] && kill "$PID_CY" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$DOSSIER"
}
trap nettoyer EXIT INT TERM

# 2048 bytes of JSON.
python3 - "$DOSSIER/corps.json" <<'EOF'
import json, sys
items = []
i = 0
while True:
    items.append({"id": i, "nom": "Cours %04d" % i, "salle": "B%03d" % (i % 300), "actif": i % 2 == 0})
    text = json.dumps({"cours": items}, separators=(",", ":"))
    if len(text) >= 2048:
        break
    i += 1
text = text[:2046] + "]}" if len(text) > 2048 else text
items.pop()
text = json.dumps({"cours": items, "fin": ""}, separators=(",", ":"))
text = text[:-2] + "x" * (2048 - len(text)) + '"}'
assert len(text) == 2048, len(text)
open(sys.argv[1], "w").write(text)
EOF

# The cores of the workers, in order, and nginx's affinity masks for them.
COEURS=""
AFFINITE_NGINX=""
if [ -n "$CPUS_SERVEURS" ]; then
  COEURS=$(echo "$CPUS_SERVEURS" | tr ',' ' ' | awk -v w="$WORKERS" '{ for (i = 1; i <= w && i <= NF; i++) printf "%s ", $i }')
  MASQUES=$(for C in $COEURS; do awk -v c="$C" 'BEGIN { s = ""; for (i = 0; i <= c; i++) s = (i == c ? "1" : "0") s; printf "%s ", s }'; done)
  AFFINITE_NGINX="worker_cpu_affinity $MASQUES;"
fi

mkdir -p "$DOSSIER/logs"
cat > "$DOSSIER/nginx.conf" <<EOF
worker_processes $WORKERS;
$AFFINITE_NGINX
pid $DOSSIER/nginx.pid;
error_log $DOSSIER/logs/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  keepalive_requests 1000000;
  client_body_temp_path $DOSSIER;
  proxy_temp_path $DOSSIER;
  fastcgi_temp_path $DOSSIER;
  uwsgi_temp_path $DOSSIER;
  scgi_temp_path $DOSSIER;
  server {
    listen 127.0.0.1:$PORT_NGINX;
    location / { root $DOSSIER; default_type application/json; }
  }
}
EOF

$EPINGLER_SERVEURS "$NGINX" -p "$DOSSIER" -c "$DOSSIER/nginx.conf" -g 'daemon off;' &
PID_NGINX=$!
# As many I/O threads as nginx has workers: the server thread reads and
# writes itself and is the first of them; the service thread comes besides.
# MODE_CY=separe: the I/O threads hand the requests to the server thread,
# which then does no I/O itself.
$EPINGLER_SERVEURS "$PROGRAMME" "$PORT_CY" "$WORKERS" "$DOSSIER/corps.json" ${MODE_CY:-} 2>"$DOSSIER/cy.log" &
PID_CY=$!
sleep 1
# Our workers on the same cores as nginx's: the server thread first, then the
# I/O threads (unnamed threads other than the main thread, which is the
# service thread).
if [ -n "$COEURS" ]; then
  FILS=$(for T in /proc/$PID_CY/task/*; do
    N=$(basename "$T")
    [ "$N" = "$PID_CY" ] && continue
    if [ "$(cat "$T/comm")" = "ServeurHttp" ]; then echo "0 $N"; else echo "1 $N"; fi
  done | sort -n -k1,1 -k2,2 | awk '{ print $2 }')
  set -- $COEURS
  for T in $FILS; do
    [ $# -eq 0 ] && break
    taskset -pc "$1" "$T" >/dev/null
    shift
  done
fi

# Both answer the same bytes.
curl -sf "http://127.0.0.1:$PORT_NGINX/corps.json" | cmp -s - "$DOSSIER/corps.json" || { echo "nginx does not serve the body" >&2; exit 1; }
curl -sf "http://127.0.0.1:$PORT_CY/corps.json" | cmp -s - "$DOSSIER/corps.json" || { echo "our server does not serve the body" >&2; exit 1; }

# CPU time (user and system, in clock ticks) of a server's processes: the
# nginx master and its workers, or our one process with all its threads.
ticks() {
  for P in "$@"; do
    cat "/proc/$P/stat" 2>/dev/null
  done | awk '{ sub(/^.*\) /, ""); t += $12 + $13 } END { print t + 0 }'
}
HZ=$(getconf CLK_TCK)

mesurer() {
  # $1: name, $2: port, then the pids of the server. Prints
  # "name requests/s p99 CPU-microseconds-per-request".
  NOM=$1
  PORT=$2
  shift 2
  T0=$(ticks "$@")
  $EPINGLER_WRK wrk -t "$WORKERS" -c "$CONNEXIONS" -d "${DUREE}s" --latency "http://127.0.0.1:$PORT/corps.json" > "$DOSSIER/wrk_$NOM.txt"
  T1=$(ticks "$@")
  RPS=$(awk '/^Requests\/sec:/ {print $2}' "$DOSSIER/wrk_$NOM.txt")
  P99=$(awk '$1 == "99%" {print $2}' "$DOSSIER/wrk_$NOM.txt")
  N=$(awk '/requests in/ {print $1}' "$DOSSIER/wrk_$NOM.txt")
  echo "$NOM $RPS $P99 $(awk -v t="$((T1 - T0))" -v hz="$HZ" -v n="$N" 'BEGIN { printf "%.1f", t * 1e6 / hz / n }')"
}

echo "workers=$WORKERS connections=$CONNEXIONS duration=${DUREE}s body=2048 bytes"
# Warm-up, then the measures.
wrk -t 1 -c 8 -d 1s "http://127.0.0.1:$PORT_NGINX/corps.json" >/dev/null
wrk -t 1 -c 8 -d 1s "http://127.0.0.1:$PORT_CY/corps.json" >/dev/null
# The CPU time per request stays comparable when the machine is shared.
N=$(mesurer nginx "$PORT_NGINX" "$PID_NGINX" $(pgrep -P "$PID_NGINX" || true))
C=$(mesurer cy "$PORT_CY" "$PID_CY")
echo "$N" | awk '{printf "nginx:      %12.0f requests/s   p99 %-8s  CPU %s us/request\n", $2, $3, $4}'
echo "$C" | awk '{printf "our server: %12.0f requests/s   p99 %-8s  CPU %s us/request\n", $2, $3, $4}'
echo "$N $C" | awk '{printf "ratio (ours / nginx): %.2f requests/s, %.2f CPU per request\n", $6 / $2, $8 / $4}'
