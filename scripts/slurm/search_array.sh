#!/bin/bash
# One shard of a key search as a Slurm array task. The array's tasks are the shards in order,
# whatever their numbers: with --array=1-64, 0-63 or 1-128:2 alike, the task numbered MIN + k *
# STEP searches shard k + 1 of the array's task count (SLURM_ARRAY_TASK_MIN, _STEP, _COUNT). Shard
# K keeps its checkpoint in FOLDER/shard-K.json, so that a task stopped (scancel --signal=TERM, a
# preemption, the time limit) or requeued goes on from where it was.
#
#   sbatch --array=1-64 --cpus-per-task=32 --output=FOLDER/shard-%a.out \
#     scripts/slurm/search_array.sh FOLDER [MORROWGATE_CLI] [--] SEARCH_OPTIONS...
#
# (%a is the task's number, the shard's own only when the array is numbered 1 to N.)
# MORROWGATE_CLI defaults to morrowgate-cli on the PATH; without it the search options may follow
# FOLDER directly. The search runs on the processors Slurm gave the task: --cpus-per-task, or
# without it the job's processors on the node (SLURM_CPUS_ON_NODE, SLURM_JOB_CPUS_PER_NODE), unless
# the search options give --threads. --shard and --checkpoint are the script's to give.
#
# A checkpoint that the program cannot read (damaged, cut short, of another format) is kept as
# FOLDER/shard-K.json.damaged-JOBID and the shard is searched from its start, saying so in the
# task's output: its keys are then all tried, nothing is counted that was not, and the array still
# ends. Requeueing would only meet the same file again, and a task that failed with it would leave
# its shard unsearched. A checkpoint of another search is the search's to refuse (exit code 2, the
# file left as it is): two searches in one folder is a mistake that no requeue mends.
#
# Then `morrowgate-cli search --status FOLDER` says where the search stands.
#SBATCH --job-name=des-search
#SBATCH --requeue
#SBATCH --open-mode=append
set -euo pipefail

fail() {
  echo "search_array.sh: $*" >&2
  exit 2
}

folder="${1:-}"
[[ -n "$folder" && "$folder" != -* ]] ||
  fail "usage: search_array.sh FOLDER [MORROWGATE_CLI] [--] SEARCH_OPTIONS..."
shift
program=morrowgate-cli
if [[ -n "${1:-}" && "$1" != -* ]]; then
  program="$1"
  shift
fi
[[ "${1:-}" == "--" ]] && shift
threads_given=false
for option in "$@"; do
  case "$option" in
    --shard | --shard=* | --checkpoint | --checkpoint=*)
      fail "$option: the script gives each task its shard and checkpoint" ;;
    --threads | --threads=*) threads_given=true ;;
  esac
done

[[ -n "${SLURM_ARRAY_TASK_ID:-}" ]] ||
  fail "not an array task: submit it with sbatch --array=FIRST-LAST"
first="$SLURM_ARRAY_TASK_MIN"
step="${SLURM_ARRAY_TASK_STEP:-1}"
count="$SLURM_ARRAY_TASK_COUNT"
offset=$((SLURM_ARRAY_TASK_ID - first))
# A list such as --array=1,2,7 has no step that numbers its tasks: it is refused, not guessed at.
((step > 0 && offset % step == 0 && (SLURM_ARRAY_TASK_MAX - first) / step + 1 == count)) ||
  fail "the array's tasks ($first to $SLURM_ARRAY_TASK_MAX by $step, $count of them) are not" \
    "evenly spaced: give --array=FIRST-LAST or FIRST-LAST:STEP"
shard=$((offset / step + 1))

threads=()
if ! "$threads_given"; then
  cpus="${SLURM_CPUS_PER_TASK:-${SLURM_CPUS_ON_NODE:-${SLURM_JOB_CPUS_PER_NODE:-}}}"
  cpus="${cpus%%[(,]*}" # SLURM_JOB_CPUS_PER_NODE reads like 32(x2),16
  [[ -n "$cpus" ]] && threads=(--threads "$cpus")
fi

mkdir -p "$folder"
checkpoint="$folder/shard-$shard.json"
# The program's own reader judges the file, on a copy alone in a folder of its own: --status
# exits with 2 when the folder holds no checkpoint it can read. Anything but a plain file is left
# to the search, which refuses it.
if [[ -f "$checkpoint" && ! -L "$checkpoint" ]]; then
  alone="$(mktemp -d)"
  cp -- "$checkpoint" "$alone/shard.json"
  status=0
  "$program" search --status "$alone" >/dev/null 2>&1 || status=$?
  rm -rf -- "$alone"
  if ((status == 2)); then
    mv -- "$checkpoint" "$checkpoint.damaged-${SLURM_JOB_ID:-0}"
    echo "search_array.sh: $checkpoint cannot be read; kept as" \
      "$checkpoint.damaged-${SLURM_JOB_ID:-0}, shard $shard/$count is searched from its start" >&2
  elif ((status != 0)); then
    fail "$program search --status could not judge $checkpoint (exit code $status)"
  fi
fi
# exec: the search is the batch step's process itself, so that the signal Slurm sends reaches it.
exec "$program" search "$@" --quiet "${threads[@]}" --shard "$shard/$count" \
  --checkpoint "$checkpoint"
