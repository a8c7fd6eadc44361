#!/usr/bin/env bash
# Builds the release package dist/BitraEdit-VERSION.zip: the 32-bit plug-in, the author's guide as
# HTML with its pictures, the licence and the third-party notices.
#   bash scripts/package.sh [--plugin FILE] [--out DIR]
# Without --plugin it installs what the build needs (scripts/install-prereqs.sh) and packages
# build/windows/BitraEdit.nbp, configuring and building it first when it is missing or stale
# (ninja rebuilds only what changed). --plugin packages FILE as it is, with no build (the test of
# the package uses it on the DLL its test run was built from). --out writes the zip into DIR
# instead of dist/. Needs pandoc and python3.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

plugin= out=$root/dist
while [ $# -gt 0 ]; do
    case $1 in
        --plugin) plugin=$(realpath "$2"); shift 2 ;;
        --out) out=$(realpath -m "$2"); shift 2 ;;
        *) echo "usage: bash scripts/package.sh [--plugin FILE] [--out DIR]" >&2; exit 2 ;;
    esac
done

# The version lives in one place, the project's VERSION in CMakeLists.txt.
version=$(sed -n 's/^project(BitraEdit VERSION \([0-9][0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no project VERSION in CMakeLists.txt" >&2; exit 1; }

if [ -z "$plugin" ]; then
    bash scripts/install-prereqs.sh
    [ -f build/windows/build.ninja ] || cmake --preset windows
    cmake --build --preset windows --target BitraEdit
    plugin=$root/build/windows/BitraEdit.nbp
fi
[ -f "$plugin" ] || { echo "no plug-in at $plugin" >&2; exit 1; }
command -v pandoc >/dev/null || { echo "pandoc is missing (apt-get install pandoc)" >&2; exit 1; }

# The author's guide. The developers' documents (docs/development.md, docs/host.md) and the
# scripts that draw the pictures stay out: a link to them keeps its text and loses its target.
guide="README.md docs/install.md docs/actions.md docs/editor.md docs/dialogs/README.md CHANGELOG.md"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
pkg=$stage/BitraEdit-$version
mkdir -p "$pkg"

# Rewrites the links of one document, named relative to the repository: a link to a guide
# document points to its .html (with its fragment), a picture (shown or linked) stays and is
# listed in $BITRA_PICTURES for copying, and a link to anything else in the repository loses its
# target.
cat >"$stage/links.lua" <<'LUA'
local guide = {}
for doc in os.getenv("BITRA_GUIDE"):gmatch("%S+") do guide[doc] = true end
local source = PANDOC_STATE.input_files[1]
local dir = source:match("^(.*)/") or ""

local function resolve(target)
    local segments = {}
    for segment in ((dir ~= "" and dir .. "/" or "") .. target):gmatch("[^/]+") do
        if segment == ".." then
            table.remove(segments)
        elseif segment ~= "." then
            table.insert(segments, segment)
        end
    end
    return table.concat(segments, "/")
end

local function external(target)
    return target == "" or target:match("^#") or target:match("^%a[%w+.-]*:")
end

local function ship_picture(target)
    local list = io.open(os.getenv("BITRA_PICTURES"), "a")
    list:write(resolve(target), "\n")
    list:close()
end

local function picture(target)
    local ext = target:lower():match("%.(%w+)$")
    return ext == "png" or ext == "jpg" or ext == "jpeg" or ext == "gif" or ext == "svg"
end

function Image(img)
    if not external(img.src) then ship_picture(img.src) end
end

function Link(link)
    if external(link.target) then return nil end
    local path, fragment = link.target:match("^([^#]*)(#?.*)$")
    if guide[resolve(path)] then
        local html = path:gsub("%.md$", ".html")
        -- A link that names its document names the file the reader opens.
        if pandoc.utils.stringify(link.content) == path then link.content = {pandoc.Str(html)} end
        link.target = html .. fragment
        return link
    end
    if picture(path) and fragment == "" then
        ship_picture(path)
        return nil
    end
    io.stderr:write(source, ": unlinked ", link.target, " (not in the package)\n")
    return link.content
end
LUA

: >"$stage/pictures"
for doc in $guide; do
    title=$(sed -n 's/^# //p' "$doc" | head -1)
    mkdir -p "$pkg/$(dirname "$doc")"
    BITRA_GUIDE=$guide BITRA_PICTURES=$stage/pictures pandoc "$doc" --from gfm --to html5 \
        --standalone --metadata lang=en --metadata pagetitle="BitraEdit $version: ${title:-$doc}" \
        --lua-filter "$stage/links.lua" --output "$pkg/${doc%.md}.html"
done
sort -u "$stage/pictures" | while read -r picture; do
    [ -f "$picture" ] || { echo "missing picture $picture" >&2; exit 1; }
    mkdir -p "$pkg/$(dirname "$picture")"
    cp "$picture" "$pkg/$picture"
done

cp "$plugin" "$pkg/BitraEdit.nbp"
cp LICENSE.txt THIRD-PARTY-NOTICES.txt "$pkg/"

# The zip holds the files without a folder of its own: Windows' "Extract All" already makes one.
mkdir -p "$out"
zip=$out/BitraEdit-$version.zip
python3 - "$pkg" "$stage/package.zip" <<'PY'
import os, sys, zipfile
pkg, zip_path = sys.argv[1:]
with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as zf:
    for folder, dirs, files in os.walk(pkg):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            zf.write(path, os.path.relpath(path, pkg))
PY
mv "$stage/package.zip" "$zip"
echo "$zip: $(stat -c %s "$zip") bytes"
