#!/bin/sh
# Starts korval on the demo program when it has been built, else with no program.
demo=""
for f in build/release/examples/demo.m68 examples/demo.m68; do
  [ -f "$f" ] && { demo="$f"; break; }
done
exec build/release/sim/korval $demo
