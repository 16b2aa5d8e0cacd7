#!/usr/bin/env bash
# The Debian package as a learner's machine gets it: made by cpack from the
# built tree, installed with dpkg, started from its menu entry's command by a
# user who is not root and has a fresh home, and removed again, leaving the
# learner's lists and settings as they were. Needs root for dpkg; whatever
# happens, the package is removed again at the end.
#   install_test.sh BUILD_DIR
set -euo pipefail
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"

build=$(cd "$1" && pwd)
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program_dir=/opt/lernwendel
fail() {
  echo "package test: $*" >&2
  exit 1
}

# One run at a time on a machine; a package that was there before is someone's
# installation, which this test would replace and then remove.
exec 9>/tmp/lernwendel-package.lock
flock 9
if dpkg-query -W -f='${Status}' lernwendel 2>/dev/null | grep -q 'ok installed'; then
  echo "package test skipped: a lernwendel package is installed on this machine"
  exit 0
fi

world=$(mktemp -d /tmp/lw-package.XXXXXX)
chmod 755 "$world"
installed=0
pids=()
cleanup() {
  # The program ends before its X server.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  [ "$installed" -eq 0 ] || dpkg -r lernwendel >/dev/null || true
  rm -rf "$world"
}
trap cleanup EXIT

# The package, from the tree that is built already.
rm -f "$build"/package/lernwendel_*.deb
cpack --config "$build/CPackConfig.cmake" >"$world/cpack.log" 2>&1 || { cat "$world/cpack.log"; fail "cpack failed"; }
deb=$(echo "$build"/package/lernwendel_*.deb)
[ -f "$deb" ] || fail "cpack made no package"
version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 xdg-utils at-spi2-core; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done

# Its metadata, its menu entry and its icons belong together.
dpkg-deb -x "$deb" "$world/tree"
appstreamcli validate-tree --no-net "$world/tree" >"$world/appstream.log" \
  || { cat "$world/appstream.log"; fail "the AppStream metadata of the tree does not validate"; }

dpkg -i "$deb" >"$world/dpkg.log" 2>&1 || { cat "$world/dpkg.log"; fail "dpkg -i failed"; }
installed=1

# The program's folder holds the program and exactly the files of dist/.
diff <(cd "$program_dir" && find . -type f -printf '%P\n' | LC_ALL=C sort) \
  <(LC_ALL=C sort "$build/packaging/program-files.txt") \
  || fail "$program_dir differs from the list of the program's files (< installed, > listed)"
while IFS= read -r file; do
  [ "$file" = lernwendel ] || cmp -s "$top/dist/$file" "$program_dir/$file" \
    || fail "$program_dir/$file is not the file of dist/"
done <"$build/packaging/program-files.txt"
[ -x "$program_dir/lernwendel" ] || fail "$program_dir/lernwendel is not executable"
[ "$(readlink -f /usr/bin/lernwendel)" = "$program_dir/lernwendel" ] \
  || fail "/usr/bin/lernwendel does not lead to $program_dir/lernwendel"
for file in /usr/share/applications/lernwendel.desktop \
  /usr/share/icons/hicolor/scalable/apps/lernwendel.svg \
  /usr/share/icons/hicolor/48x48/apps/lernwendel.png \
  /usr/share/icons/hicolor/256x256/apps/lernwendel.png \
  /usr/share/metainfo/example.lernwendel.lernwendel.metainfo.xml; do
  [ -s "$file" ] || fail "$file is missing"
done
desktop-file-validate /usr/share/applications/lernwendel.desktop || fail "the menu entry does not validate"

# A learner who is not root, with a fresh home, on a display of their own.
learner_uid=$(id -u nobody)
learner_gid=$(id -g nobody)
home=$world/home
run=$world/run
install -d -o "$learner_uid" -g "$learner_gid" "$home"
install -d -m 700 -o "$learner_uid" -g "$learner_gid" "$run"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$world/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$world/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$world/display")
[ "$display" != : ] || fail "Xvfb did not start"
as_learner() {
  setpriv --reuid="$learner_uid" --regid="$learner_gid" --clear-groups \
    env -i HOME="$home" XDG_RUNTIME_DIR="$run" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    DISPLAY="$display" "$@"
}
# Waits up to 15 seconds for a command to succeed.
wait_for() {
  for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Started by the menu entry's command, without its field codes.
read -ra exec_line <<<"$(sed -n 's/^Exec=//p' /usr/share/applications/lernwendel.desktop \
  | sed 's/ *%[fFuUdDnNickvm]//g')"
as_learner "${exec_line[@]}" 2>"$world/program.log" &
program=$!
pids+=("$program")
window=$(timeout 20 setpriv --reuid="$learner_uid" --regid="$learner_gid" --clear-groups \
  env -i DISPLAY="$display" xdotool search --sync --onlyvisible --name "^Lernwendel V$version\$" \
  | head -n1) || true
[ -n "$window" ] || { cat "$world/program.log"; fail "no main window titled \"Lernwendel V$version\""; }

# The first choice of the documents folder copies the samples there.
documents_data=$home/Documents/Lernwendel/Daten
[ ! -e "$documents_data" ] || fail "$documents_data exists before it was chosen"
# Each key waits for the window it belongs to, as a learner waits to hear it.
program_windows_are() {
  [ "$(as_learner xdotool search --onlyvisible --classname '^lernwendel$' | wc -l)" -eq "$1" ]
}
# A dialog's title ends in the program's title after a dash.
a_dialog_is_open() {
  local id
  for id in $(as_learner xdotool search --onlyvisible --classname '^lernwendel$'); do
    [[ "$(as_learner xdotool getwindowname "$id")" == *" Lernwendel V$version" ]] && return 0
  done
  return 1
}
as_learner xdotool windowfocus --sync "$window" key alt+e
wait_for program_windows_are 2 || fail "Alt+E opened no menu"
as_learner xdotool key e
samples_copied() {
  local file
  while IFS= read -r file; do
    [[ "$file" == Daten/* ]] || continue
    cmp -s "$program_dir/$file" "$documents_data/${file#Daten/}" || return 1
  done <"$build/packaging/program-files.txt"
}
wait_for samples_copied || fail "the samples were not copied into $documents_data"

# The file selection dialog that came up is left, then the program closed as
# the learner closes it; it saves the settings on the way.
wait_for a_dialog_is_open || fail "no file selection dialog came up"
as_learner xdotool key Escape
wait_for program_windows_are 1 || fail "Escape left the dialog open"
as_learner xdotool key alt+F4
wait_for bash -c "! kill -0 $program 2>/dev/null" || fail "the program did not end on Alt+F4"
settings=$home/.config/Lernwendel/registry/HKEY_CURRENT_USER/Software/Lernwendel.reg
grep -q '"AktOrdner"=dword:00000001' "$settings" || fail "the settings do not keep the documents folder"

# Removing the package leaves everything of the learner's as it was.
learners_files() { (cd "$home" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }
before=$(learners_files)
dpkg -r lernwendel >"$world/dpkg.log" 2>&1 || { cat "$world/dpkg.log"; fail "dpkg -r failed"; }
installed=0
for gone in "$program_dir" /usr/bin/lernwendel /usr/share/applications/lernwendel.desktop \
  /usr/share/metainfo/example.lernwendel.lernwendel.metainfo.xml; do
  [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "$gone is still there after dpkg -r"
done
[ "$(learners_files)" = "$before" ] || fail "dpkg -r changed the learner's files"
[ -n "$(ls "$documents_data")" ] && [ -f "$settings" ] || fail "the learner's lists or settings are gone"
echo "package test: lernwendel $version made, installed, started, removed"
