#!/usr/bin/env bash
# The engine keeps no static state that is built or destroyed at run time:
# the hint's detached thread may still work in it while the program ends, as
# static objects are destroyed. An object with a constructor or destructor at
# namespace scope, or a function's static one, leaves these symbols behind.
set -euo pipefail
nm=$1
library=$2
found=$("$nm" -C "$library" | grep -E '__cxa_atexit|__cxa_guard_acquire|guard variable for|_GLOBAL__sub_I_|__tls_init|TLS init' || true)
if [ -n "$found" ]; then
  echo "engine_statics: $library holds static state that is built or destroyed at run time:" >&2
  echo "$found" >&2
  exit 1
fi
echo "engine_statics: no static state built or destroyed at run time in $(basename "$library")"
