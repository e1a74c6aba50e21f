#!/usr/bin/env bash
# Makes the sample content once with the content maker of the fuzz build
# (./build-fuzz, scripts/fuzz-build.sh), which is compiled with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: every
# build runs the maker, so a leak or any other report in it fails here,
# from the regular test command, and not only under VT_SANITIZE=1. The tree
# goes to build-fuzz/content and is checked by the maker as always.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-options.sh
maker=build-fuzz/tools/content_maker/make_content
if [ ! -x "$maker" ]; then
  echo "sanitized-content.sh: $maker is missing: run scripts/fuzz-build.sh first" >&2
  exit 1
fi
echo "Making the sample content under the sanitizers (build-fuzz/content)"
if ! "$maker" build-fuzz/content --fonts /usr/share/fonts/truetype/dejavu --jobs "${JOBS:-$(nproc)}"; then
  echo "sanitized-content.sh: the content maker failed under the sanitizers (its report is above)" >&2
  exit 1
fi
