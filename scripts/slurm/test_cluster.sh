#!/usr/bin/env bash
# The search on a real batch system: starts a one-machine Slurm cluster of its own (munged,
# slurmctld and slurmd with their key, socket, ports, configuration, state and logs in
# build/slurm; no system file touched), runs scripts/slurm/search_array.sh as an array of 8 tasks
# over a key planted in the space, stops one running task with SIGTERM and requeues it, and checks
# that the key is found exactly once, that the requeued task went on from its checkpoint, that the
# shards' searched counts add up to the space exactly and that --status says so. Then small
# arrays of the script's other cases: tasks numbered from 0 by 2; no --cpus-per-task (the threads
# are the job's processors) over a checkpoint cut short (kept aside, its shard searched anew); the
# user's own --threads; no program and no -- before the search's options; another search's
# checkpoint (refused and left as it was, the task failed); an array of task numbers that no step
# describes (refused). Stops every process it started, by its
# process id. Run as root, after the native build:
#   bash scripts/slurm/test_cluster.sh [build/native/cli/morrowgate-cli]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
source scripts/setup.sh
need_packages slurm
cli="$(realpath "${1:-build/native/cli/morrowgate-cli}")"
place="$root/build/slurm"
run="$place/run"
# Every wait below is for a condition, with this many seconds before it counts as a failure.
deadline=180

pids=()
jobs=()
stop_all() {
  local status=$?
  local each
  for each in "${jobs[@]}"; do
    # The job's steps are slurmd's to end: cancelled, and given time to go, before slurmd stops.
    scancel "$each" 2>/dev/null || true
    for _ in $(seq 150); do
      [[ -z "$(squeue -h -j "$each" -o %i 2>/dev/null)" ]] && break
      sleep 0.2
    done
  done
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    # Until it is gone, as long as the deadline allows; then for good.
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  exit "$status"
}
trap stop_all EXIT

# wait_for DESCRIPTION COMMAND...: runs the command every 0.2 s until it succeeds.
wait_for() {
  local what="$1"
  shift
  local until=$((SECONDS + deadline))
  until "$@"; do
    if ((SECONDS > until)); then
      echo "gave up waiting for $what" >&2
      return 1
    fi
    sleep 0.2
  done
}

# Runs a command after printing it, for the log to show what was run.
shown() {
  echo "+ $*"
  "$@"
}

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

rm -rf "$place"
mkdir -p "$place"/{munge,state,spool,log} "$run"
chmod 700 "$place/munge"
dd if=/dev/urandom of="$place/munge/munge.key" bs=1024 count=1 status=none
chmod 400 "$place/munge/munge.key"
munged --force --foreground --key-file="$place/munge/munge.key" \
  --socket="$place/munge/munge.socket" --pid-file="$place/munge/munged.pid" \
  --seed-file="$place/munge/munged.seed" --log-file="$place/log/munged.log" \
  >"$place/log/munged.out" 2>&1 &
pids+=($!)
wait_for "munged's socket" test -S "$place/munge/munge.socket"

cpus="$(nproc)"
export SLURM_CONF="$place/slurm.conf"
cat >"$SLURM_CONF" <<CONF
ClusterName=morrowgate
SlurmctldHost=localhost
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$place/munge/munge.socket
CredType=cred/munge
StateSaveLocation=$place/state
SlurmdSpoolDir=$place/spool
SlurmctldPidFile=$place/slurmctld.pid
SlurmdPidFile=$place/slurmd.pid
SlurmctldLogFile=$place/log/slurmctld.log
SlurmdLogFile=$place/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
ReturnToService=2
JobRequeue=1
NodeName=localhost CPUs=$cpus State=UNKNOWN
PartitionName=search Nodes=localhost Default=YES MaxTime=INFINITE State=UP
CONF
slurmctld -D -f "$SLURM_CONF" >"$place/log/slurmctld.out" 2>&1 &
pids+=($!)
slurmd -D -f "$SLURM_CONF" -N localhost >"$place/log/slurmd.out" 2>&1 &
pids+=($!)
wait_for "the node to be idle" bash -c 'sinfo -h -N -o %t 2>/dev/null | grep -q idle'

# A key planted in the space of the last 10 digits, 2^35 keys: several seconds a shard on one
# processor of this machine.
key=0123456789ABCDEF
pattern=012345??????????
plain=4E6F772069732074
cipher="$("$cli" encrypt --key-hex "$key" --hex "$plain" | tr -d '\n')"
echo "+ sbatch --parsable --array=1-8 --cpus-per-task=1 --output=$run/shard-%a.out" \
  "scripts/slurm/search_array.sh $run $cli -- --plain-hex $plain --cipher-hex $cipher" \
  "--key-pattern $pattern --checkpoint-every 0.5"
job="$(sbatch --parsable --array=1-8 --cpus-per-task=1 --output="$run/shard-%a.out" \
  --chdir="$run" scripts/slurm/search_array.sh "$run" "$cli" -- \
  --plain-hex "$plain" --cipher-hex "$cipher" --key-pattern "$pattern" --checkpoint-every 0.5)"
jobs+=("$job")
echo "submitted array job $job"

# Task 3, once it runs and has checkpointed a position inside its shard, is stopped as a batch
# system stops a job it preempts, then requeued.
checkpointed_midway() {
  [[ -f "$run/shard-3.json" ]] &&
    python3 - "$run/shard-3.json" <<'PY'
import json, sys
c = json.load(open(sys.argv[1]))
sys.exit(0 if c["begin"] < c["position"] < c["end"] else 1)
PY
}
wait_for "task 3's checkpoint" checkpointed_midway
shown scancel --batch --signal=TERM "${job}_3"
task_3_ended() { ! squeue -h -j "${job}_3" -t RUNNING -o %i 2>/dev/null | grep -q .; }
wait_for "task 3 to stop" task_3_ended
stopped_at="$(python3 -c 'import json,sys; c = json.load(open(sys.argv[1])); print(c["position"] if c["stopped"] else "")' "$run/shard-3.json")"
[[ -n "$stopped_at" ]] || { echo "task 3's checkpoint does not say it was stopped" >&2; exit 1; }
echo "task 3 stopped at position $stopped_at"
shown scontrol requeue "${job}_3"
# Slurm holds a requeued job back for a while before it may start again; this one may start now.
task_3_pending() { squeue -h -j "${job}_3" -t PENDING -o %i 2>/dev/null | grep -q .; }
wait_for "task 3 to be queued again" task_3_pending
shown scontrol update JobId="${job}_3" StartTime=now
ended() { [[ -z "$(squeue -h -j "$1" -o %i 2>/dev/null)" ]]; }
wait_for "the array job to end" ended "$job"

shown cat "$run/shard-3.out"
shown "$cli" search --status "$run"
status="$("$cli" search --status "$run" --json)"
grep -q "going on from position $stopped_at of $run/shard-3.json" "$run/shard-3.out"
python3 - "$run" "$status" <<'PY'
import glob, json, sys
run, status = sys.argv[1], json.loads(sys.argv[2])
shards = [json.load(open(path)) for path in sorted(glob.glob(run + "/shard-*.json"))]
assert len(shards) == 8, len(shards)
space = shards[0]["space"]
searched = sum(c["position"] - c["begin"] for c in shards)
assert all(c["done"] for c in shards), [c["done"] for c in shards]
assert searched == space, (searched, space)
found = [k["key"] for c in shards for k in c["found"]]
assert found == ["0123456789ABCDEF"], found
assert status["done"] == 8 and status["searched"] == space and status["found"] == found, status
print("8 shards done, %d keys searched of %d, key found once: %s" % (searched, space, found[0]))
PY

# The script's other cases, each an array over a key planted in a space of 2^14 keys: a fraction of
# a second a task. submit NAME SBATCH_OPTIONS... -- SCRIPT_ARGUMENTS...: submits the array with its
# folder build/slurm/NAME and prints the job's id.
small=0123456789AB????
pair=(--plain-hex "$plain" --cipher-hex "$cipher" --key-pattern "$small")
submit() {
  local folder="$place/$1" options=()
  shift
  while [[ "$1" != "--" ]]; do
    options+=("$1")
    shift
  done
  shift
  mkdir -p "$folder"
  echo "+ sbatch ${options[*]} --output=$folder/task-%a.out scripts/slurm/search_array.sh" \
    "$folder $*" >&2
  sbatch --parsable "${options[@]}" --output="$folder/task-%a.out" --chdir="$folder" \
    scripts/slurm/search_array.sh "$folder" "$@"
}

# Numbered 0 to 14 by 2: the 8 tasks are shards 1/8 to 8/8.
jobs+=("$(submit stepped --array=0-14:2 --cpus-per-task=1 -- "$cli" -- "${pair[@]}")")
# No --cpus-per-task: the 2 processors that --ntasks=2 gives each task. Shard 2 has a checkpoint
# cut short, as a full disk leaves a file written by hand or by another program.
mkdir -p "$place/allocated"
"$cli" search "${pair[@]}" --shard 2/2 --checkpoint "$place/whole.json" >/dev/null || true
head -c 100 "$place/whole.json" >"$place/cut.json"
cp "$place/cut.json" "$place/allocated/shard-2.json"
jobs+=("$(submit allocated --array=1-2 --ntasks=2 -- "$cli" -- "${pair[@]}")")
# The user's own --threads.
jobs+=("$(submit threaded --array=1-2 --cpus-per-task=1 -- "$cli" -- "${pair[@]}" --threads 3)")
# No program and no --: the search's options right after the folder, the program on the PATH.
jobs+=("$(
  export PATH="$(dirname "$cli"):$PATH"
  submit bare --array=1-2 --cpus-per-task=1 -- "${pair[@]}"
)")
for each in "${jobs[@]:1}"; do wait_for "array job $each to end" ended "$each"; done

# check NAME SHARDS THREADS TASK...: every shard done, the space searched once, the key found
# once, and each task's search on the threads it should have had.
check() {
  local name="$1" shards="$2" threads="$3" task
  shift 3
  for task in "$@"; do
    grep -q " on $threads threads\?," "$place/$name/task-$task.out" || {
      echo "$name: task $task did not search on $threads threads:" >&2
      cat "$place/$name/task-$task.out" >&2
      return 1
    }
  done
  python3 - "$name" "$shards" "$("$cli" search --status "$place/$name" --json)" <<'PY'
import json, sys
name, shards, status = sys.argv[1], int(sys.argv[2]), json.loads(sys.argv[3])
assert status["shards"] == shards and status["done"] == shards, (name, status)
assert status["searched"] == status["space"] == 2 ** 14, (name, status)
assert status["found"] == ["0123456789ABCDEF"] and status["left_out"] == [], (name, status)
print("%s: %d shards done, the space searched once, the key found" % (name, shards))
PY
}
check stepped 8 1 0 2 4 6 8 10 12 14
check allocated 2 2 1 2
check threaded 2 3 1 2
check bare 2 1 1 2
# The cut file is kept aside and its shard searched from the start.
shown cat "$place/allocated/task-2.out"
grep -q "shard-2.json cannot be read; kept as $place/allocated/shard-2.json.damaged-" \
  "$place/allocated/task-2.out"
cmp "$place/cut.json" "$place/allocated"/shard-2.json.damaged-*

# A list of task numbers that no step describes: every task refuses it, and nothing is searched.
listed_job="$(submit listed --array=1,2,7 -- "$cli" -- "${pair[@]}")"
jobs+=("$listed_job")
wait_for "the listed array to end" ended "$listed_job"
shown cat "$place/listed/task-7.out"
for task in 1 2 7; do grep -q "are not evenly spaced" "$place/listed/task-$task.out"; done
[[ -z "$(ls "$place/listed"/*.json 2>/dev/null)" ]]
echo "listed: the array 1,2,7 refused by every task"

# Another search's checkpoint where a task's would be: the search refuses it and leaves it as it
# was, and the task fails, which no requeue would mend.
mkdir -p "$place/other"
cp "$place/threaded/shard-1.json" "$place/other/shard-1.json"
other_job="$(submit other --array=1-1 -- "$cli" -- --plain-hex "$plain" --cipher-hex "$cipher" \
  --key-pattern 0123456789A?????)"
jobs+=("$other_job")
wait_for "the other search's task to end" ended "$other_job"
shown cat "$place/other/task-1.out"
cmp "$place/threaded/shard-1.json" "$place/other/shard-1.json"
grep -q "was written by another search" "$place/other/task-1.out"
state="$(scontrol show job "$other_job")"
grep -q "JobState=FAILED" <<<"$state" && grep -q "ExitCode=2:0" <<<"$state"
echo "other: another search's checkpoint refused and left as it was, the task failed (exit code 2)"
