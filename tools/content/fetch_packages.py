#!/usr/bin/python3
"""Fetches the pinned art packages of art-packages.json into a folder:

    fetch_packages.py LIST.json DEST_DIR

Each package is downloaded with `npm pack NAME@VERSION` (no install scripts
run), its tarball checked against the pinned integrity value, and unpacked
to DEST_DIR/node_modules/NAME. A package already unpacked at its version is
left alone. Exits with status 1 and a message when a download fails or a
tarball does not match."""

import base64
import hashlib
import json
import shutil
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path, PurePosixPath


def check_integrity(tarball, integrity):
    algorithm, _, expected = integrity.partition("-")
    if algorithm not in ("sha512", "sha384", "sha256"):
        raise RuntimeError("unsupported integrity algorithm %r" % algorithm)
    digest = base64.b64encode(hashlib.new(algorithm, tarball.read_bytes()).digest()).decode()
    if digest != expected:
        raise RuntimeError("%s does not match its pinned integrity (got %s-%s)" % (tarball.name, algorithm, digest))


def safe_extract(tarball, destination):
    """Unpacks the tarball's "package/" folder into destination; refuses
    members that would land outside it, links and special files."""
    with tarfile.open(tarball, "r:gz") as archive:
        for member in archive.getmembers():
            path = PurePosixPath(member.name)
            if path.is_absolute() or ".." in path.parts or not path.parts or path.parts[0] != "package":
                raise RuntimeError("%s: unexpected member %r" % (tarball.name, member.name))
            if not (member.isfile() or member.isdir()):
                raise RuntimeError("%s: member %r is not a plain file" % (tarball.name, member.name))
            target = destination.joinpath(*path.parts[1:])
            if member.isdir():
                target.mkdir(parents=True, exist_ok=True)
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            with archive.extractfile(member) as source, open(target, "wb") as out:
                shutil.copyfileobj(source, out)


def fetch(package, modules):
    name, version = package["name"], package["version"]
    destination = modules.joinpath(*PurePosixPath(name).parts)
    manifest = destination / "package.json"
    if manifest.is_file():
        try:
            if json.loads(manifest.read_text()).get("version") == version:
                return
        except (OSError, json.JSONDecodeError):
            pass
    with tempfile.TemporaryDirectory() as scratch:
        result = subprocess.run(["npm", "pack", "%s@%s" % (name, version), "--ignore-scripts", "--silent",
                                 "--pack-destination", scratch], capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError("npm pack %s@%s failed: %s" % (name, version, result.stderr.strip()))
        tarballs = list(Path(scratch).glob("*.tgz"))
        if len(tarballs) != 1:
            raise RuntimeError("npm pack %s@%s gave no tarball" % (name, version))
        check_integrity(tarballs[0], package["integrity"])
        staging = Path(scratch) / "unpacked"
        safe_extract(tarballs[0], staging)
        if destination.exists():
            shutil.rmtree(destination)
        destination.parent.mkdir(parents=True, exist_ok=True)
        shutil.move(str(staging), str(destination))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    listing = json.loads(Path(sys.argv[1]).read_text())
    modules = Path(sys.argv[2]) / "node_modules"
    try:
        for package in listing["packages"]:
            fetch(package, modules)
    except (RuntimeError, OSError, tarfile.TarError) as error:
        print("fetch_packages: %s" % error, file=sys.stderr)
        return 1
    (Path(sys.argv[2]) / "fetched.stamp").write_text(json.dumps(listing["packages"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
