#!/usr/bin/env bash
# The executable is hardened as Debian's packages are. Control-flow protection is not asked for:
# this release's C start files carry no CET marking, so no executable linked here can show it.
# Usage: hardening_test.sh EXECUTABLE
set -euo pipefail
hardening-check --nocfprotection "$1"
