#!/usr/bin/env bash
# The packtool's output served by a plain static file server on 127.0.0.1: the first headless start updates
# from it, passes its checks and reaches the first screen; the second start uses the cache with no download.
# Usage: UpdateServerSmoke.sh PACKTOOL ZUMZUM ASSETS_DIR WORK_DIR
set -euo pipefail
packtool=$1 zumzum=$2 assets=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
"$packtool" --assets-dir "$assets" --out "$work/server" --stamp smoke-1

# Port 0: the system picks a free port, which the server prints; the server ends itself after 300 s at most.
timeout 300 python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/server" >"$work/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
port=
for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "the file server did not start"; cat "$work/server.log"; exit 1; }
url="http://127.0.0.1:$port/"

start() {
    timeout 120 "$zumzum" --headless --data-dir "$work/data" --update-server "$url" --frames 120 >"$work/run$1.log" 2>&1 || {
        echo "start $1 failed:"; cat "$work/run$1.log"; exit 1; }
    grep -q "first screen: stage 1" "$work/run$1.log" || { echo "start $1 reached no first screen"; cat "$work/run$1.log"; exit 1; }
    grep -q "resources from the packs" "$work/run$1.log" || { echo "start $1 did not run on the packs"; exit 1; }
}
packs=$(($(wc -l <"$work/server/CrateonVersion.txt")))
start 1
downloaded=$(grep -c '"GET /[a-z0-9_.-]* HTTP' "$work/server.log" || true)
grep -q "$packs downloaded" "$work/run1.log" || { echo "the first start did not download the $packs packs"; exit 1; }
before=$(wc -l <"$work/server.log")
start 2
grep -q " 0 downloaded" "$work/run2.log" || { echo "the second start downloaded"; cat "$work/run2.log"; exit 1; }
if tail -n +"$((before + 1))" "$work/server.log" | grep '"GET /' | grep -v -e '/_BuildingTime.txt' -e '/Crateon_Android'; then
    echo "the second start fetched more than the stamp and the manifest"; exit 1
fi
echo "update smoke: $packs packs served, $downloaded requests on the first start; the second used the cache"
