# Sourced by the scripts: side_by_side STEP... runs the shell functions named side by side,
# each with its output into a log of its own, then shows each log whole, in the order
# given, under a line that names the step, how it ended and how long it took. It fails,
# naming the steps that failed, if any step failed.
side_by_side() {
  local logs step
  logs=$(mktemp -d)
  local -A pids
  for step in "$@"; do
    (
      start=$SECONDS
      trap 'echo $((SECONDS - start)) >"$logs/$step.seconds"' EXIT
      "$step"
    ) >"$logs/$step" 2>&1 &
    pids[$step]=$!
  done
  local failed=()
  for step in "$@"; do
    if wait "${pids[$step]}"; then
      echo "=== $step: passed in $(cat "$logs/$step.seconds") s"
    else
      echo "=== $step: FAILED after $(cat "$logs/$step.seconds") s"
      failed+=("$step")
    fi
    cat "$logs/$step"
    echo "=== end of $step"
  done
  rm -rf "$logs"
  if ((${#failed[@]})); then
    echo "${0##*/}: failed: ${failed[*]}" >&2
    return 1
  fi
}
