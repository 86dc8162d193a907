// The attacks' worker. It is bundled with the attacks' module built with emcc into one script,
// which the page makes a worker of from a Blob URL: from a page opened as a file a worker can be
// made from nothing else. An attack runs for seconds; here it keeps the page's own thread free.
//
// Messages from the page, answered in order:
//   {id, attack: 'differential', key, rounds, seed, reverse, swap}
//   {id, attack: 'linear', key, rounds, known, seed, reverse, swap}
//       -> {id, document}: the module's JSON, parsed ({attack, growth, right} or {error})
import createAttackModule from 'attack-module';

const attackModule = createAttackModule();

function run(module, message) {
  const text = message.attack === 'differential'
    ? module.differentialLesson(message.key, message.rounds, message.seed, message.reverse, message.swap)
    : module.linearLesson(message.key, message.rounds, message.known, message.seed, message.reverse, message.swap);
  return JSON.parse(text);
}

let queue = attackModule;
self.onmessage = (event) => {
  queue = queue.then((module) => {
    try {
      self.postMessage({ id: event.data.id, document: run(module, event.data) });
    } catch (error) {
      self.postMessage({ id: event.data.id, document: { error: String(error) } });
    }
    return module;
  });
};
