#!/usr/bin/env bash
# A private print service for the print tests: its own scheduler, config, spool and queues under one
# folder, reached through CUPS_SERVER=<folder>/cups.sock. The system's print service is not touched.
#
#   cups-test-server.sh start FOLDER           starts the scheduler; prints the CUPS_SERVER value
#   cups-test-server.sh add-queue FOLDER NAME  a queue printing into FOLDER/out/NAME.pdf (A4)
#   cups-test-server.sh fill-spool FOLDER KB   puts the spool on a full tmpfs of KB kilobytes
#   cups-test-server.sh free-spool FOLDER      gives the spool its own folder back
#   cups-test-server.sh stop FOLDER            stops the scheduler (and frees the spool)
#
# The scheduler runs its filters as user lp, so it needs root and a folder lp can pass through.
set -euo pipefail

command=${1:?command}
root=${2:?folder}
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

write_config() {
  mkdir -p "$root"/{etc,spool/tmp,cache,state,log,out}
  chmod 755 "$root" "$root/etc" "$root/out" "$root/log"
  chown root:lp "$root/spool" "$root/spool/tmp" "$root/out"
  chmod 0710 "$root/spool"
  chmod 1770 "$root/spool/tmp"
  chmod 0775 "$root/out"
  cat > "$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
Printcap $root/state/printcap
FileDevice Yes
User lp
Group lp
SystemGroup root
CONF
  cat > "$root/etc/cupsd.conf" <<CONF
LogLevel info
Listen $root/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
IdleExitTimeout 0
PreserveJobFiles Yes
PreserveJobHistory Yes
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
}

case "$command" in
  start)
    [ "$(id -u)" -eq 0 ] || { echo "the private print service needs root" >&2; exit 2; }
    command -v cupsd >/dev/null && [ -f "$ppd" ] || { echo "the print service is not installed" >&2; exit 2; }
    write_config
    # setsid: the scheduler outlives this script and is stopped by its process id.
    setsid cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
    echo $! > "$root/cupsd.pid"
    export CUPS_SERVER="$root/cups.sock"
    for _ in $(seq 1 200); do
      if lpstat -r 2>/dev/null | grep -q 'is running'; then
        echo "$CUPS_SERVER"
        exit 0
      fi
      sleep 0.05
    done
    echo "the scheduler did not start; see $root/log" >&2
    exit 1
    ;;
  add-queue)
    name=${3:?queue name}
    export CUPS_SERVER="$root/cups.sock"
    lpadmin -p "$name" -E -v "file://$root/out/$name.pdf" -P "$ppd" -o PageSize=A4 -D "test queue $name" 2>/dev/null
    ;;
  fill-spool)
    kb=${3:?size in KB}
    lp_gid=$(getent group lp | cut -d: -f3)
    mount -t tmpfs -o "size=${kb}k,mode=0710,uid=0,gid=$lp_gid" kelvane-spool "$root/spool"
    mkdir "$root/spool/tmp"
    chown root:lp "$root/spool/tmp"
    chmod 1770 "$root/spool/tmp"
    # Written until the space runs out, which is what it is for.
    head -c $(( kb * 1024 )) /dev/zero > "$root/spool/filler" 2>/dev/null || true
    ;;
  free-spool)
    ! mountpoint -q "$root/spool" || umount "$root/spool"
    ;;
  stop)
    ! mountpoint -q "$root/spool" || umount "$root/spool"
    [ -f "$root/cupsd.pid" ] || exit 0
    pid=$(cat "$root/cupsd.pid")
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    rm -f "$root/cupsd.pid" "$root/cups.sock"
    ;;
  *)
    echo "unknown command $command" >&2
    exit 2
    ;;
esac
