#!/bin/bash
# One shard of a key search a Slurm array task: task K of N searches shard K/N and keeps its
# checkpoint in FOLDER/shard-K.json, so that a task stopped (scancel --signal=TERM, a preemption,
# the time limit) or requeued goes on from where it was. Its output is appended to
# FOLDER/shard-K.out across requeues.
#
#   sbatch --array=1-64 --cpus-per-task=32 --output=FOLDER/shard-%a.out --open-mode=append \
#     scripts/slurm/search_array.sh FOLDER [MORROWGATE_CLI] -- SEARCH_OPTIONS...
#
# MORROWGATE_CLI defaults to morrowgate-cli on the PATH. Then `morrowgate-cli search --status
# FOLDER` says where the search stands.
#SBATCH --job-name=des-search
#SBATCH --requeue
#SBATCH --open-mode=append
set -euo pipefail
folder="$1"
shift
program=morrowgate-cli
if [[ "${1:-}" != "--" ]]; then
  program="$1"
  shift
fi
[[ "${1:-}" == "--" ]] && shift
mkdir -p "$folder"
# exec: the search is the batch step's process itself, so that the signal Slurm sends reaches it.
exec "$program" search "$@" --quiet --threads "${SLURM_CPUS_PER_TASK:-1}" \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
  --checkpoint "$folder/shard-$SLURM_ARRAY_TASK_ID.json"
