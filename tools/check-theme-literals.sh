#!/bin/sh
# Fails, naming file:line, when a QML interface file holds a look of its own instead of a Theme value: a
# colour literal ("#rrggbb", a colour name on a colour property, Qt.rgb/Qt.rgba) or a numeric font size;
# or when keyboard-lift code (the keyboard's rectangle) appears outside the kit.
# Usage: check-theme-literals.sh [SOURCE_ROOT]   (default: the checkout holding this script)
#        check-theme-literals.sh --self-test      (the check finds each fault in a small tree, and only those)
set -eu

here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --self-test ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/src/ui/qml/kit" "$tree/src/ui/qml/forms"
    printf '%s\n' 'import QtQuick' 'QtObject { readonly property color ink: "#3c2a21" }' >"$tree/src/ui/qml/kit/Theme.qml"
    printf '%s\n' 'import QtQuick' 'Item { y: Qt.inputMethod.keyboardRectangle.y }' >"$tree/src/ui/qml/kit/Lift.qml"
    printf '%s\n' 'import QtQuick' 'Rectangle {' '    color: "#ff0000"' '    border.color: "white"' \
        '    property color shade: Qt.rgba(1, 0, 0, 1)' '    // color: "#00ff00" in a comment' \
        '    Text { font.pixelSize: 12 }' '    y: Qt.inputMethod.keyboardRectangle.y' \
        '    Rectangle { color: pressed ? "#abcdef" : "transparent" }' '    Text { font.pixelSize: Theme.textBody }' \
        '}' >"$tree/src/ui/qml/forms/Faults.qml"
    if found=$("$0" "$tree"); then
        echo "self-test: a tree with faults passed"
        exit 1
    fi
    lines=$(echo "$found" | sed -n 's|^src/ui/qml/forms/Faults\.qml:\([0-9]*\):.*|\1|p' | tr '\n' ' ')
    if [ "$lines" != "8 3 4 5 9 7 " ]; then
        echo "self-test: faults found on lines $lines, wanted 8 3 4 5 9 7; the check said:"
        echo "$found"
        exit 1
    fi
    echo "self-test: each fault found, named by file and line, and nothing else"
    exit 0
fi
root=${1:-$here/..}
qml=$root/src/ui/qml
[ -d "$qml" ] || { echo "no QML folder at $qml" >&2; exit 2; }

colour='"#[0-9a-fA-F]{3,8}"|Qt\.rgba?\(|[cC]olor *: *"[a-zA-Z]+"'
size='([pP]ixel|[pP]oint|[fF]ont)[sS]ize *: *[0-9]'

# "transparent" is no colour of the look; whole-line comments may name colours and sizes.
matches() {
    sed 's/"transparent"//g' "$2" | grep -nE "$1" | grep -vE '^[0-9]+: *//' || true
}

failed=0
report() { # file, pattern, what
    matches "$2" "$1" | while IFS= read -r hit; do
        echo "${1#$root/}:${hit%%:*}: $3: ${hit#*:}"
    done
}

files=$(cd "$qml" && find . -name '*.qml' | sed 's|^\./||' | sort)
for file in $files; do
    path=$qml/$file
    found=$(
        case "$file" in
        kit/*) ;;
        *) report "$path" 'Qt\.inputMethod\.keyboardRectangle' "keyboard lift outside the kit (use KeyboardAware)" ;;
        esac
        if [ "$file" != kit/Theme.qml ]; then
            report "$path" "$colour" "colour literal (use a Theme colour)"
            report "$path" "$size" "numeric font size (use a Theme text size)"
        fi
    )
    if [ -n "$found" ]; then
        echo "$found"
        failed=1
    fi
done

[ "$failed" -eq 0 ] && echo "QML files take their look from the Theme."
exit "$failed"
