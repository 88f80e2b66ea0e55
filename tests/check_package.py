"""The Debian package as a user gets it: built by CPack from this build,
unpacked, and its kartix-render run from a folder with no map data beside
it, so that it finds the data the package installed. Also checks the
desktop entry, the file type and the manual pages it carries, and with
--linked-in that kartix-render loads no library but the C library and
carries the terms of those linked into it. Exits 1 with what is wrong."""
import gzip
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

build = pathlib.Path(sys.argv[1])
linked_in = "--linked-in" in sys.argv[2:]
problems = []
with tempfile.TemporaryDirectory() as tmp:
    tmp = pathlib.Path(tmp)
    subprocess.run(["cpack", "-G", "DEB", "-B", str(tmp / "package")], cwd=build, check=True,
                   stdout=subprocess.DEVNULL)
    debs = list((tmp / "package").glob("kartix_*.deb"))
    if len(debs) != 1:
        sys.exit(f"expected one package, found {debs}")
    control = subprocess.run(["dpkg-deb", "-f", str(debs[0])], capture_output=True, text=True, check=True).stdout
    # libcairo2 is named by hand: the PDF writer loads it, no program links it.
    for field in ("Package: kartix", "Depends:", "libqt6widgets6", "fonts-ipafont-gothic", "qt6-qpa-plugins",
                  "libcairo2"):
        if field not in control:
            problems.append(f"control has no {field!r}")
    root = tmp / "root"
    subprocess.run(["dpkg-deb", "-x", str(debs[0]), str(root)], check=True)
    usr = root / "usr"
    for path in ("bin/kartix", "bin/kartix-render", "share/kartix/data/islands.bin", "share/kartix/data/municip.bin",
                 "share/kartix/data/README.md",
                 "share/kartix/Help/readme.htm", "share/applications/kartix.desktop",
                 "share/icons/hicolor/128x128/apps/kartix.png", "share/mime/packages/kartix.xml",
                 "share/man/man1/kartix-render.1.gz", "share/man/man1/kartix.1.gz", "share/doc/kartix/copyright"):
        if not (usr / path).is_file():
            problems.append(f"the package has no /usr/{path}")
    # Built with its libraries linked in, kartix-render loads only the C
    # library, and the libraries' terms go with it.
    if linked_in:
        for notice in ("libfreetype6", "libfontconfig1", "libexpat1", "libbrotli1", "libpng16-16", "zlib1g",
                       "libjpeg62-turbo"):
            if not (usr / "share/doc/kartix/kartix-render" / notice).is_file():
                problems.append(f"the package has no /usr/share/doc/kartix/kartix-render/{notice}")
        dynamic = subprocess.run(["readelf", "-d", str(usr / "bin/kartix-render")], capture_output=True, text=True,
                                 check=True).stdout
        needed = set(re.findall(r"\(NEEDED\).*\[(.*)\]", dynamic))
        if not needed <= {"libc.so.6", "libm.so.6", "ld-linux-x86-64.so.2"}:
            problems.append(f"kartix-render needs {sorted(needed)}")
    # Run where no data/ lies beside it: it must find the installed data.
    empty = tmp / "empty"
    empty.mkdir()
    run = subprocess.run([str(usr / "bin/kartix-render"), "--borders", "--municipal-borders", "-o", "map.png"], cwd=empty,
                         capture_output=True, text=True)
    if run.returncode != 0:
        problems.append(f"kartix-render from the package: status {run.returncode}: {run.stderr}")
    elif (empty / "map.png").read_bytes()[:8] != b"\x89PNG\r\n\x1a\n":
        problems.append("kartix-render from the package wrote no PNG")
    desktop = (usr / "share/applications/kartix.desktop").read_text(encoding="utf-8")
    for line in ("Name[ja]=白地図 Kartix", "Categories=Education;Graphics;", "MimeType=application/x-kartix-map;",
                 "Exec=kartix %f"):
        if line not in desktop.splitlines():
            problems.append(f"the desktop entry has no line {line!r}")
    mime = ET.parse(usr / "share/mime/packages/kartix.xml").getroot()
    ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
    types = mime.findall(ns + "mime-type")
    if [t.get("type") for t in types] != ["application/x-kartix-map"] or \
            types[0].find(ns + "glob").get("pattern") != "*.kartix":
        problems.append("the file type is not application/x-kartix-map for *.kartix")
    page = gzip.decompress((usr / "share/man/man1/kartix-render.1.gz").read_bytes()).decode("utf-8")
    for option in ("-o", "--map", "--save-map"):
        if option.replace("-", "\\-") not in page:  # roff writes a hyphen as \-
            problems.append(f"the manual page does not describe {option}")
print("\n".join(problems) if problems else "the package installs and runs")
sys.exit(1 if problems else 0)
