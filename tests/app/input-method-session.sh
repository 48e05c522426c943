#!/usr/bin/env bash
# Types やまだ through fcitx5 and Mozc into the title box and the names box of the running program
# on a private X server, converts to 山田 with the arrow keys picking the candidate while a frame is
# selected, commits and saves; the saved document must hold the committed text and the selected
# frame must not have moved. Skips (77) where the input method or the X tools are not installed.
# usage: input-method-session.sh PROGRAM
set -uo pipefail

program=$(realpath "$1")
skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in Xvfb dbus-launch fcitx5 fcitx5-remote xdotool xwininfo import convert iconv; do
  command -v "$tool" > /dev/null || skip "$tool is not installed"
done
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2> /dev/null || true)
[ -e "$plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so" ] || skip "the Qt 6 frontend of fcitx5 is not installed"
[ -n "$(find /usr/lib -name 'fcitx5-mozc.so' -print -quit 2> /dev/null)" ] || skip "Mozc for fcitx5 is not installed"

# Mozc refuses to run as root: the whole session then runs as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv > /dev/null || skip "running as root without setpriv to leave it"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  "${as_user[@]}" test -x "$program" || skip "nobody cannot run $program"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-ime-XXXXXX")
shots=${KELVANE_TEST_OUTPUT:-$home}/input-method
mkdir -p "$shots"
[ ${#as_user[@]} -eq 0 ] || chown nobody:nogroup "$home" "$shots"
pids=()
finish() {
  # The input method's own servers (Mozc's) go with it.
  for pid in "${pids[@]}"; do pids+=($(pgrep -P "$pid")); done
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2> /dev/null
  wait 2> /dev/null
  [ -n "${KEEP:-}" ] || rm -rf "$home"
}
trap finish EXIT
fail() {
  echo "FAILED: $*"
  echo "--- input method log"; tail -n 20 "$home/im.log"
  echo "--- program log"; tail -n 60 "$home/program.log"
  xwininfo -root -tree | grep '"' | grep -v '1x1\|3x3\|10x10'
  exit 1
}
# Runs cmd until it succeeds, for up to 20 s.
wait_for() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Runs cmd as the session's user in the session's environment; exec, so that a job's pid is cmd's.
as() { (exec_as "$@"); }
exec_as() { exec "${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY" \
  DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" "$@"; }

# The X server picks a free display and tells it once it listens.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$home/display" 2> "$home/xvfb.log" &
pids+=($!)
wait_for test -s "$home/display" || fail "the X server does not start"
export DISPLAY=:$(cat "$home/display")
DBUS_SESSION_BUS_ADDRESS=

as mkdir -p "$home/config/fcitx5" "$home/runtime" "$home/data" "$home/cache"
as chmod 700 "$home/runtime"
as tee "$home/config/fcitx5/profile" > /dev/null << 'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
# A bus of its own, which starts no service of the machine's.
as mkdir -p "$home/services"
sed "s|<standard_session_servicedirs */>|<servicedir>$home/services</servicedir>|" /usr/share/dbus-1/session.conf |
  as tee "$home/bus.conf" > /dev/null
eval "$(as dbus-launch --sh-syntax --config-file="$home/bus.conf")"
pids+=("$DBUS_SESSION_BUS_PID")
exec_as fcitx5 --disable=wayland,waylandim,notificationitem,kimpanel > "$home/im.log" 2>&1 &
pids+=($!)
wait_for as fcitx5-remote -n > /dev/null 2>&1 || fail "the input method does not start"

# Under the sanitizers, strict string checks would stop the program in libxkbcommon-x11, whose
# strndup of a keymap name reads a buffer that is not terminated; that code is not ours.
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
exec_as env ASAN_OPTIONS="$asan_options" QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx "$program" \
  > "$home/program.log" 2>&1 &
pids+=($!)
main_window() { xdotool search --class kelvane 2> /dev/null | while read -r id; do
  [[ $(xwininfo -id "$id") == *"Width: 950"* ]] && echo "$id"; done | head -n 1; }
window_shown() { [ -n "$(main_window)" ]; }
wait_for window_shown || fail "the main window does not show"
window=$(main_window)
xdotool windowfocus --sync "$window"
# Where the controls are, from the window's top left corner.
origin=($(xwininfo -id "$window" | awk '/Absolute upper-left/ {print $NF}'))
click() { xdotool mousemove $((origin[0] + $1)) $((origin[1] + $2)) click "$3"; sleep 0.3; }
shot() { import -window root -crop 950x700+"${origin[0]}"+"${origin[1]}" +repage "$shots/$1.png"; }
# The selection rectangle's box in the preview; its pen is the only pixels of that blue.
selection() { convert "$shots/$1.png" -crop 655x560+295+70 +repage -fuzz 8% -fill black +opaque "#308CC6" -format "%@" info:-; }
im_active() { [ "$(as fcitx5-remote)" = 2 ]; }

click 622 270 3  # the title frame, selected
click 275 126 1  # the title box
xdotool key End
shot 0-selected
# The input method answers once the window's input context has the focus.
wait_for as fcitx5-remote -o || fail "the input method cannot be switched on"
wait_for im_active || fail "the input method does not come on"
type_and_convert() {
  for key in y a m a d a; do xdotool key "$key"; sleep 0.1; done
  sleep 0.5
  shot "$1-1-preedit"
  xdotool key space
  sleep 0.5
  xdotool key space  # the candidate list
  sleep 0.5
  for key in Down Up Up; do xdotool key "$key"; sleep 0.2; done  # back to 山田, the first
  shot "$1-2-candidates"
  xdotool key Return
  sleep 0.5
  shot "$1-3-committed"
}
type_and_convert title
click 140 380 1  # the names box
type_and_convert names
[ "$(selection 0-selected)" != "0x0+0+0" ] || fail "no frame is selected"
[ "$(selection 0-selected | cut -d+ -f2-)" = "$(selection names-3-committed | cut -d+ -f2-)" ] ||
  fail "the selected frame moved: $(selection 0-selected) became $(selection names-3-committed)"

as fcitx5-remote -c
xdotool key ctrl+s
# The file dialog: the program's other window of some size.
saved_dialog() {
  for id in $(xdotool search --class kelvane 2> /dev/null); do
    [ "$id" != "$window" ] && [[ $(xwininfo -id "$id") =~ Height:\ +([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -gt 100 ] && return 0
  done
  return 1
}
wait_for saved_dialog || fail "the save dialog does not show"
sleep 0.5
xdotool key Return
saved() { find "$home/Documents" -name '*.kvd' -size +0 2> /dev/null | grep -q .; }
wait_for saved || fail "the document was not saved"
sleep 0.5
document=$(find "$home/Documents" -name '*.kvd' | head -n 1)
for text in 御祝山田 山田; do
  printf '%s' "$text" | iconv -f UTF-8 -t CP932 > "$home/needle"
  grep -q -F -f "$home/needle" "$document" || fail "the document does not hold $text"
done
grep -q -F "$(printf 'やまだ' | iconv -f UTF-8 -t CP932)" "$document" && fail "the document holds the preedit"
echo "PASSED: 山田 committed in the title and the names; screenshots in $shots"
