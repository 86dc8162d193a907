// The page's side of the attacks' worker: one worker, made when the first attack is asked for, and
// a promise for each attack's answer. The page's thread only sends the request and draws the
// answer.
import workerSource from 'attack-worker';

let worker = null;
let nextId = 1;
const waiting = new Map();

function theWorker() {
  if (!worker) {
    worker = new Worker(URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' })));
    worker.onmessage = (event) => {
      const resolve = waiting.get(event.data.id);
      waiting.delete(event.data.id);
      resolve(event.data.document);
    };
  }
  return worker;
}

// request: {attack, key, rounds, seed, known (linear), reverse, swap}; resolves to the module's
// document.
export function runAttack(request) {
  const id = nextId++;
  return new Promise((resolve) => {
    waiting.set(id, resolve);
    theWorker().postMessage({ id, ...request });
  });
}
