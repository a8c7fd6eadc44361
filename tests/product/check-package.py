#!/usr/bin/env python3
"""Checks a release package as an author receives it:
  check-package.py OBJDUMP ZIP VERSION SOURCE_DIR
The zip must be named for VERSION and hold exactly the plug-in, the licence, the third-party
notices, the author's guide as HTML and the pictures the guide shows or links. The plug-in inside
must have the product's shape (check-shape.sh) and carry VERSION. Every link and picture in every
page must resolve inside the zip, fragments included, and every link between the guide's sources
and every picture they use must still be there in the HTML. The installation page names every
file of the package but the pictures."""
import html.parser
import os
import posixpath
import re
import subprocess
import sys
import tempfile
import zipfile

objdump, zip_path, version, source = sys.argv[1:]
here = os.path.dirname(os.path.abspath(__file__))
GUIDE = ["README.md", "docs/install.md", "docs/actions.md", "docs/editor.md",
         "docs/dialogs/README.md", "CHANGELOG.md"]
PICTURE = re.compile(r"\.(png|jpe?g|gif|svg)$", re.I)
failures = []


def fail(message):
    failures.append(message)


def html_name(doc):
    return doc[:-3] + ".html"


def md_links(doc):
    """The (is_image, target) of every inline link and image of a Markdown source, outside code."""
    text = open(os.path.join(source, doc), encoding="utf-8").read()
    text = re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)
    text = re.sub(r"`[^`\n]*`", "", text)
    return [(bang == "!", target) for bang, target in
            re.findall(r"(!?)\[(?:[^\]\[]|\[[^\]]*\])*\]\(([^)\s]+)\)", text)]


def local(target):
    return not re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target)


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.hrefs, self.srcs = set(), [], []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "a" and attrs.get("href") is not None:
            self.hrefs.append(attrs["href"])
        if tag == "img" and attrs.get("src") is not None:
            self.srcs.append(attrs["src"])


if os.path.basename(zip_path) != f"BitraEdit-{version}.zip":
    fail(f"the package is {os.path.basename(zip_path)}, not BitraEdit-{version}.zip")

with tempfile.TemporaryDirectory() as tmp, zipfile.ZipFile(zip_path) as zf:
    bad = zf.testzip()
    if bad:
        fail(f"{bad}: damaged in the zip")
    names = set(zf.namelist())
    zf.extractall(tmp)

    # What the package must hold, worked out from the sources.
    expected = {"BitraEdit.nbp", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"}
    expected |= {html_name(doc) for doc in GUIDE}
    for doc in GUIDE:
        base = posixpath.dirname(doc)
        for is_image, target in md_links(doc):
            path = target.split("#")[0]
            if local(target) and (is_image or PICTURE.search(path)):
                expected.add(posixpath.normpath(posixpath.join(base, path)))
    for name in sorted(expected - names):
        fail(f"{name}: missing from the package")
    for name in sorted(names - expected):
        fail(f"{name}: in the package but does not belong in it")

    # The plug-in: the product's shape, and the version the package is named for.
    plugin = os.path.join(tmp, "BitraEdit.nbp")
    if os.path.exists(plugin):
        shape = subprocess.run([os.path.join(here, "check-shape.sh"), objdump, plugin, "pei-i386"],
                               capture_output=True, text=True)
        if shape.returncode != 0:
            fail(f"BitraEdit.nbp: {shape.stderr.strip()}")
        strings = subprocess.run([objdump[: -len("objdump")] + "strings", "-el", plugin],
                                 capture_output=True, text=True, check=True).stdout.split("\n")
        if version not in strings:
            fail(f"BitraEdit.nbp: no version text {version}")
        numbers = [int(n) for n in (version.split(".") + ["0", "0", "0"])[:4]]
        fixed = bytes.fromhex("bd04effe00000100") + b"".join(
            (numbers[i] << 16 | numbers[i + 1]).to_bytes(4, "little") for i in (0, 2))
        if fixed not in open(plugin, "rb").read():
            fail(f"BitraEdit.nbp: no fixed version {'.'.join(map(str, numbers))}")

    # The pictures are the repository's own, byte for byte.
    for name in sorted(expected & names):
        if PICTURE.search(name):
            with open(os.path.join(tmp, name), "rb") as shipped, \
                    open(os.path.join(source, name), "rb") as original:
                if shipped.read() != original.read():
                    fail(f"{name}: differs from the repository's picture")

    # Every link and picture of every page resolves inside the package.
    pages = {}
    for name in sorted(names):
        if name.endswith(".html"):
            page = Page()
            page.feed(open(os.path.join(tmp, name), encoding="utf-8").read())
            pages[name] = page
    for name, page in pages.items():
        for kind, target in [("link", t) for t in page.hrefs] + [("picture", t) for t in page.srcs]:
            if not local(target):
                continue
            path, _, fragment = target.partition("#")
            resolved = posixpath.normpath(posixpath.join(posixpath.dirname(name), path)) \
                if path else name
            if resolved.startswith("../") or resolved not in names:
                fail(f"{name}: {kind} {target} leads to no file in the package")
            elif path.endswith(".md"):
                fail(f"{name}: {kind} {target} leads to Markdown, not to the page")
            elif fragment and (resolved not in pages or fragment not in pages[resolved].ids):
                fail(f"{name}: {kind} {target} leads to no such place in {resolved}")

    # Nothing of the guide is lost on the way to HTML: each source's links to the guide and its
    # pictures are there in its page.
    for doc in GUIDE:
        page = pages.get(html_name(doc))
        if page is None:
            continue
        base = posixpath.dirname(doc)
        for is_image, target in md_links(doc):
            path, hash_, fragment = target.partition("#")
            if not local(target) or not path:
                continue
            if is_image:
                if target not in page.srcs:
                    fail(f"{html_name(doc)}: lost the picture {target}")
            elif posixpath.normpath(posixpath.join(base, path)) in GUIDE:
                if path[:-3] + ".html" + hash_ + fragment not in page.hrefs:
                    fail(f"{html_name(doc)}: lost the link to {target}")
            elif PICTURE.search(path) and target not in page.hrefs:
                fail(f"{html_name(doc)}: lost the link to {target}")

    # The installation page starts from the zip: it names every file in it but the pictures.
    install = os.path.join(tmp, "docs/install.html")
    if os.path.exists(install):
        text = open(install, encoding="utf-8").read()
        for name in sorted(names):
            if not PICTURE.search(name) and f"<code>{name}</code>" not in text:
                fail(f"docs/install.html: does not name {name} of the package")

    # The licence and the notices that the runtime libraries linked into the plug-in require.
    notices = {
        "LICENSE.txt": ["MIT License", "Permission is hereby granted, free of charge",
                        "THIRD-PARTY-NOTICES.txt"],
        "THIRD-PARTY-NOTICES.txt": ["GCC RUNTIME LIBRARY EXCEPTION", "Version 3.1",
                                    "the mingw-w64 project", "Lucent Technologies",
                                    "winpthreads", "Lockless Inc.", "Silicon Graphics",
                                    "Hewlett-Packard"],
    }
    for name, phrases in notices.items():
        path = os.path.join(tmp, name)
        if os.path.exists(path):
            text = open(path, encoding="utf-8").read()
            for phrase in phrases:
                if phrase not in text:
                    fail(f"{name}: does not say '{phrase}'")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print(f"{zip_path}: {len(names)} files, the plug-in's shape and version {version}, "
      f"{len(pages)} pages whose links and pictures all resolve, licence and notices")
