// Drawing that can wait while it is out of sight: a step redraws what is near the screen at once
// and the rest just after the frame that shows the step, so that the frame comes sooner; what
// scrolls into view before then is drawn as it comes. Until the browser has said where an element
// is, it is drawn at once.
const near = new WeakMap(); // element -> whether it is near the screen, as last observed
const waiting = new Map(); // element -> its latest drawing not yet done
let scheduled = false;

function drawWaiting(element) {
  const draw = waiting.get(element);
  if (!draw) return;
  waiting.delete(element);
  draw();
}

const observer = new IntersectionObserver((entries) => {
  for (const entry of entries) {
    near.set(entry.target, entry.isIntersecting);
    if (entry.isIntersecting) drawWaiting(entry.target);
  }
}, { rootMargin: '200px 0px' });

// Draws into element now if it is near the screen, otherwise after the next frame; a later
// drawing of the same element replaces one that has not been done.
export function drawWhenSeen(element, draw) {
  observer.observe(element);
  if (near.get(element) !== false) {
    waiting.delete(element);
    draw();
    return;
  }
  waiting.set(element, draw);
  if (scheduled) return;
  scheduled = true;
  requestAnimationFrame(() => setTimeout(() => {
    scheduled = false;
    for (const element of [...waiting.keys()]) drawWaiting(element);
  }));
}
