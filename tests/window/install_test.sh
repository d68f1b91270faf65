#!/usr/bin/env bash
# install_test.sh CMAKE BUILD [MIB]: the installed game has a desktop entry with an icon, runs from
# elsewhere once its folder is moved, and fits in MIB.
source "$(dirname "$0")/common.sh"

"$1" --install "$2" --prefix "$folder/first" >/dev/null
mv "$folder/first" "$folder/moved"
prefix=$folder/moved

size=$(du -sm "$prefix" | cut -f1)
echo "installed: $size MiB"
((size <= ${3:-size}))
entry=$prefix/share/applications/little-garage.desktop
grep -qx 'Exec=little-garage --fullscreen' "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]]

cd /
start 'Little Garage' "$prefix/bin/little-garage" --size 1280x720
sleep 2
kill -TERM "$program"
expect_clean_exit
