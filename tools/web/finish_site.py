#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Finishes the static site that `cmake --install` wrote, so that it works offline once
visited, can be installed as an app, and never gives a browser an old program file with a
new one after an update:

- each program's .js and .wasm, and every script the pages load from the site, are named
  by their content (NAME.<10 hex digits of SHA-256>.js) and the pages point at those names;
- each page gets a web app manifest (PAGE.webmanifest) and the links to it in its head;
- sw.js, the service worker, lists this version's files (from tools/web/sw.js.in).

Running it again, or after another install into the same folder, gives the same site:
plain names that an install brought back are named anew, and content-named files that no
page uses any more are removed.
usage: finish_site.py SITE_DIR"""
import hashlib
import html
import json
import os
import re
import struct
import sys

HASH_DIGITS = 10
# A content-named file, as the service worker recognises it too.
CONTENT_NAMED = re.compile(r"^(?P<base>.+)\.(?P<hash>[0-9a-f]{%d})\.(?P<ext>js|wasm)$" % HASH_DIGITS)
LOAD_CALL = re.compile(
    r"""loadEmscriptenModule\(\s*(?P<q>['"])(?P<name>[\w-]+?)(?:\.(?P<hash>[0-9a-f]{%d}))?(?P=q)\s*\)"""
    % HASH_DIGITS)
SCRIPT_SRC = re.compile(r"""(<script\b[^>]*?\bsrc\s*=\s*)(?P<q>['"])(?P<src>[^'"]+)(?P=q)""", re.I)
THEME_COLOR = "#1d2a38"
BACKGROUND = "#333333"


def sha256(*paths):
    digest = hashlib.sha256()
    for path in paths:
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
    return digest.hexdigest()


def local_path(site, src):
    """The file in the site a page's relative URL names, or None for another site's."""
    if re.match(r"^[a-z][a-z0-9+.-]*:|^/", src, re.I) or "?" in src or "#" in src:
        return None
    path = os.path.normpath(os.path.join(site, src))
    return path if path.startswith(os.path.join(site, "")) else None


def settle(site, plain, current, required=True):
    """Names files by their content: `plain` lists the names an install writes (beside
    one another, same base), `current` the hash the pages name now, if any. An install's
    fresh plain files win over content-named ones; returns the hash, or None for files
    that are not there and not `required`."""
    paths = [os.path.join(site, p) for p in plain]
    if not current and not all(os.path.exists(p) for p in paths):
        # A page installed anew beside files an earlier run named: the one set of them.
        found = set.intersection(*(
            {m["hash"] for m in map(CONTENT_NAMED.match, os.listdir(site))
             if m and m["base"] + "." + m["ext"] == p} for p in plain))
        if len(found) == 1:
            current = found.pop()
    if all(os.path.exists(p) for p in paths):
        sources = paths
    elif current:
        sources = [re.sub(r"(\.[a-z]+)$", r".%s\1" % current, p) for p in paths]
        missing = [s for s in sources if not os.path.exists(s)]
        if missing:
            sys.exit("finish_site: %s missing" % ", ".join(missing))
    elif required:
        sys.exit("finish_site: %s missing" % ", ".join(p for p in paths if not os.path.exists(p)))
    else:
        return None
    digest = sha256(*sources)[:HASH_DIGITS]
    for source, path in zip(sources, paths):
        target = re.sub(r"(\.[a-z]+)$", r".%s\1" % digest, path)
        if source != target:
            os.replace(source, target)
    return digest


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        sys.exit("finish_site: %s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def icons_of(site, name):
    """The icons the site holds for a program: icons/NAME.png and icons/NAME-SIZE.png with
    the sizes read from the files (a manifest that declares a wrong size loses its icon),
    and icons/NAME.svg for any size."""
    folder = os.path.join(site, "icons")
    found = []
    if os.path.isdir(folder):
        for entry in sorted(os.listdir(folder)):
            if re.fullmatch(r"%s(-\d+)?\.png" % re.escape(name), entry):
                width, height = png_size(os.path.join(folder, entry))
                found.append((width, {"src": "icons/" + entry, "sizes": "%dx%d" % (width, height),
                                      "type": "image/png", "purpose": "any"}))
            elif entry == name + ".svg":
                found.append((1 << 30, {"src": "icons/" + entry, "sizes": "any",
                                        "type": "image/svg+xml", "purpose": "any"}))
    return [icon for _, icon in sorted(found, key=lambda f: f[0])]


def head_insert(text, tag):
    return re.sub(r"(?i)</head>", tag + "\n</head>", text, count=1)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    pages = sorted(f for f in os.listdir(site) if f.endswith(".html"))
    texts = {}
    for page in pages:
        with open(os.path.join(site, page), encoding="utf-8") as f:
            texts[page] = f.read()

    # The programs: a page that loads its own program by name.
    programs = {}
    for page, text in texts.items():
        call = LOAD_CALL.search(text)
        if call and call["name"] == page[:-len(".html")]:
            name = call["name"]
            programs[page] = (name, settle(site, [name + ".js", name + ".wasm"], call["hash"]))

    # The site's own scripts the pages load, each by its own content.
    scripts = {}  # plain path in the site -> hash
    for text in texts.values():
        for match in SCRIPT_SRC.finditer(text):
            path = local_path(site, match["src"])
            if path is None:
                continue
            named = CONTENT_NAMED.match(os.path.basename(path))
            plain = os.path.join(os.path.dirname(path), named["base"] + ".js") if named else path
            if plain in scripts or not os.path.isdir(os.path.dirname(plain)):
                continue
            digest = settle(os.path.dirname(plain), [os.path.basename(plain)],
                            named["hash"] if named else None, required=False)
            if digest:
                scripts[plain] = digest

    def hashed(plain, digest):
        return re.sub(r"\.js$", ".%s.js" % digest, plain)

    def rewrite_script(match):
        path = local_path(site, match["src"])
        if path is None:
            return match.group(0)
        named = CONTENT_NAMED.match(os.path.basename(path))
        plain = os.path.join(os.path.dirname(path), named["base"] + ".js") if named else path
        if plain not in scripts:
            return match.group(0)
        src = os.path.relpath(hashed(plain, scripts[plain]), site).replace(os.sep, "/")
        return match.group(1) + match["q"] + src + match["q"]

    # The pages: content names, and the manifest and theme colour in their heads.
    manifests = {}
    for page in pages:
        text = SCRIPT_SRC.sub(rewrite_script, texts[page])
        if page in programs:
            name, digest = programs[page]
            text = LOAD_CALL.sub(lambda m: "loadEmscriptenModule(%s%s.%s%s)"
                                 % (m["q"], name, digest, m["q"]), text, count=1)
        if page in programs or page == "index.html":
            manifest = page[:-len(".html")] + ".webmanifest"
            link = '<link rel="manifest" href="%s">' % manifest
            if re.search(r"""<link\b[^>]*\brel=["']?manifest\b""", text, re.I):
                text = re.sub(r"""(<link\b[^>]*\brel=["']?manifest\b[^>]*\bhref=)(["'])[^"']*\2""",
                              lambda m: m.group(1) + '"%s"' % manifest, text, flags=re.I)
            else:
                text = head_insert(text, link)
            if not re.search(r"""<meta\b[^>]*\bname=["']?theme-color\b""", text, re.I):
                text = head_insert(text, '<meta name="theme-color" content="%s">' % THEME_COLOR)
            manifests[page] = manifest
        if text != texts[page]:
            with open(os.path.join(site, page), "w", encoding="utf-8") as f:
                f.write(text)
            texts[page] = text

    for page, manifest in manifests.items():
        text = texts[page]
        title = re.search(r"<title>(.*?)</title>", text, re.S | re.I)
        title = html.unescape(title.group(1)).split(" — ")[0].strip() if title else page
        lang = re.search(r"""<html\b[^>]*\blang=["']?([\w-]+)""", text, re.I)
        if page in programs:
            icon = programs[page][0]
            short = icon.capitalize()
        else:
            # The index page shows the icon its head names.
            favicon = re.search(r"""<link\b[^>]*\brel=["']?icon\b[^>]*\bhref=["']?icons/([\w-]+)\.png""",
                                text, re.I)
            icon = favicon.group(1) if favicon else ""
            short = title
        content = {
            "name": title,
            "short_name": short,
            "lang": lang.group(1) if lang else "ja",
            "start_url": page,
            "scope": "./",
            "display": "standalone",
            "background_color": BACKGROUND,
            "theme_color": THEME_COLOR,
            "icons": icons_of(site, icon) if icon else [],
        }
        with open(os.path.join(site, manifest), "w", encoding="utf-8") as f:
            json.dump(content, f, ensure_ascii=False, indent=2)
            f.write("\n")

    # Content-named files no page names any more: an older install's.
    current = {hashed(p, h) for p, h in scripts.items()}
    for name, digest in programs.values():
        current |= {os.path.join(site, "%s.%s.%s" % (name, digest, ext)) for ext in ("js", "wasm")}
    for folder in {site} | {os.path.dirname(p) for p in scripts}:
        for entry in os.listdir(folder):
            path = os.path.join(folder, entry)
            if CONTENT_NAMED.match(entry) and path not in current and os.path.isfile(path):
                os.remove(path)

    # The service worker: the shell every page needs, and each program's own files.
    def rel(path):
        return os.path.relpath(path, site).replace(os.sep, "/")

    shell = ["index.html"] if "index.html" in texts else []
    shell += sorted(rel(hashed(p, h)) for p, h in scripts.items())
    shell += sorted(manifests.values())
    icons = os.path.join(site, "icons")
    if os.path.isdir(icons):
        shell += sorted("icons/" + e for e in os.listdir(icons) if re.search(r"\.(png|svg)$", e))
    program_files = {name: [page, "%s.%s.js" % (name, digest), "%s.%s.wasm" % (name, digest)]
                     for page, (name, digest) in sorted(programs.items())}
    # What each page must name to be this version's (the worker keeps no other's page).
    names = {page: [m.group(0) for m in re.finditer(r"[\w-]+\.[0-9a-f]{%d}\b" % HASH_DIGITS, text)]
             for page, text in texts.items() if page in programs or page == "index.html"}
    listed = sorted(set(shell) | {f for files in program_files.values() for f in files})
    version = hashlib.sha256()
    for name in listed:
        named = CONTENT_NAMED.match(os.path.basename(name))
        version.update(("%s %s\n" % (name, "" if named else sha256(os.path.join(site, name))))
                       .encode())
    config = {"version": version.hexdigest()[:12], "shell": shell, "programs": program_files,
              "pages": names}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "sw.js.in"),
              encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@MCT_SITE@", json.dumps(config, indent=2, ensure_ascii=False))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    def size(name):
        return os.path.getsize(os.path.join(site, name))

    for page in pages:
        files = [page]
        for match in SCRIPT_SRC.finditer(texts[page]):
            path = local_path(site, match["src"])
            if path and os.path.exists(path) and rel(path) not in files:
                files.append(rel(path))
        if page in programs:
            files += program_files[programs[page][0]][1:]
        if page in manifests:
            files.append(manifests[page])
        print("%s: %s; %d bytes in all" % (page, ", ".join("%s %d" % (f, size(f)) for f in files),
                                           sum(size(f) for f in files)))
    print("sw.js: version %s, %d shell files, %d programs" % (config["version"], len(shell),
                                                               len(program_files)))


if __name__ == "__main__":
    main()
