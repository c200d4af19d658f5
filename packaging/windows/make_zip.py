#!/usr/bin/env python3
"""Makes the portable zip of the files named, the same bytes from every build of a commit.

Each entry carries the time SOURCE_DATE_EPOCH gives, a regular file's permissions and no
extra field: an archiver of the build machine would add the files' access and change
times, which differ from build to build.
Usage: make_zip.py OUTPUT FOLDER NAME...   (the NAMEs are paths inside FOLDER, in order)
"""
import os
import sys
import time
import zipfile


def main():
    output, folder, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    # DOS times count from 1980 in local time; the commit's is written as UTC.
    stamp = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800))[:6]
    with zipfile.ZipFile(output + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix, so that the permissions below are read
            entry.external_attr = 0o100644 << 16
            with open(os.path.join(folder, name), "rb") as source:
                archive.writestr(entry, source.read())
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main()
