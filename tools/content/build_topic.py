#!/usr/bin/python3
"""Builds the game's content of one topic, or of every topic, from art/topics.

    build_topic.py ART_TOPIC_DIR... --out CONTENT_DIR [--packages NODE_MODULES] [--stamp FILE]

Writes CONTENT_DIR/topics/<ResourceName>/ and CONTENT_DIR/resources/Game/<ResourceName>/
(docs/content.md). Prints what it made and every warning; on a drawing that
breaks the authoring rules it prints each fault and exits with status 1,
leaving the earlier outputs of that topic as they were."""

import argparse
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from quorvex_art.build import build_topic  # noqa: E402
from quorvex_art.svgdoc import ArtError  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("topics", nargs="+", type=Path, help="art/topics/<ResourceName> folders")
    parser.add_argument("--out", required=True, type=Path, help="the content folder to write into")
    parser.add_argument("--packages", type=Path, help="node_modules folder of the fetched art packages")
    parser.add_argument("--stamp", type=Path, help="file touched after a successful build")
    args = parser.parse_args()
    failed = False
    for folder in args.topics:
        started = time.monotonic()
        try:
            report = build_topic(folder, args.out, args.packages)
        except ArtError as error:
            failed = True
            print("%s: FAILED\n  %s" % (folder.name, str(error).replace("\n", "\n  ")), file=sys.stderr)
            continue
        print("%s: %d basic and %d advanced sections, %d pixels per unit, %.1f MB decoded, %.1f s" % (
            report.topic, report.counts["basic"], report.counts["advanced"], report.pixels_per_unit,
            report.decoded_bytes / 1048576, time.monotonic() - started))
        for warning in report.warnings:
            print("  warning: %s" % warning)
    if failed:
        return 1
    if args.stamp:
        args.stamp.parent.mkdir(parents=True, exist_ok=True)
        args.stamp.write_text("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
