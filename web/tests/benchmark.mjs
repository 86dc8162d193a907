// How fast the page opens and steps, in headless Chromium on this machine (a report, not a test):
// for each way of having the page (served over HTTP, the single file from the disk), the time from
// navigation to the first view drawn (the guide, which a link that names no view opens), the same
// for the round view opened by its link, and the time a step of the round view takes to redraw
// after an arrow key, as the view opens and scrolled down to the step's tables; and the single
// file's size. A step's "to frame" runs from the key to the end of the frame that shows it, so it
// holds the wait for that frame to begin (the browser begins one every 16.7 ms, whatever the
// page does); "its frame" runs from the frame's callbacks to its end (the frame's style, layout,
// paint and commit), and a step "fits" one frame when its work and its frame take 16.7 ms or less
// together.
// Usage: node tests/benchmark.mjs [RUNS] (default 3)
import { statSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from './support/browser.mjs';
import { openGuarded } from './support/guarded_page.mjs';
import { serveFolder } from './support/static_server.mjs';
import { singleFile, webFolder, ways } from './support/page_ways.mjs';

const runs = Number(process.argv[2] ?? 3);
const roundFragment = 'view=round&key=133457799BBCDFF1&input=0123456789ABCDEF&round=0';
// What shows that a view is drawn: the guide's lesson path, the round view's R0 with its value.
const guideDrawn = 'ol.lesson-path li';
const roundDrawn = '[aria-label="R0"]';

// In the page, before its scripts: when the element the selector names first has text, the time
// of the frame after it (a frame callback, then a task after that frame's paint), in ms since
// navigation started.
function watchFirstView(drawnSelector) {
  const observer = new MutationObserver(() => {
    const value = document.querySelector(drawnSelector);
    if (!value || !value.textContent.trim()) return;
    observer.disconnect();
    window.benchmark.inDom = performance.now();
    requestAnimationFrame(() => setTimeout(() => { window.benchmark.drawn = performance.now(); }));
  });
  window.benchmark = { steps: [] };
  observer.observe(document, { childList: true, subtree: true, characterData: true });
  // A step: from the key's arrival to the end of the page's handler with style and layout
  // forced (the redraw's own work), and to the end of the frame that shows it; and that frame
  // from its callbacks to its end.
  window.addEventListener('keydown', () => { window.benchmark.pressed = performance.now(); }, true);
  window.addEventListener('keydown', () => {
    const pressed = window.benchmark.pressed;
    document.body.getBoundingClientRect();
    const work = performance.now() - pressed;
    requestAnimationFrame(() => {
      const begun = performance.now();
      setTimeout(() => {
        const end = performance.now();
        window.benchmark.steps.push({ work, frame: end - pressed, itsFrame: end - begun });
      });
    });
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const frameInterval = 1000 / 60;
const fixed = (value) => value.toFixed(1).padStart(7);

async function open(browser, url, drawnSelector) {
  const opened = await openGuarded(browser, url, { initScript: watchFirstView, initArgument: drawnSelector });
  await opened.page.waitForFunction(() => window.benchmark.drawn !== undefined);
  const { inDom, drawn } = await opened.page.evaluate(() => window.benchmark);
  return { ...opened, inDom, drawn };
}

async function closeChecked({ context, problems }) {
  await context.close();
  if (problems.length) throw new Error(`the page reported problems: ${problems.join('; ')}`);
}

// The guide opened as the first view.
async function measureGuide(browser, url) {
  const opened = await open(browser, url, guideDrawn);
  await closeChecked(opened);
  return { inDom: opened.inDom, drawn: opened.drawn };
}

// 17 steps with the arrow key from step 0; each step's work and time to its frame.
async function stepThrough(page) {
  const from = await page.evaluate(() => window.benchmark.steps.length);
  for (let step = 1; step <= 17; ++step) {
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction((count) => window.benchmark.steps.length === count, from + step);
    await page.waitForFunction((round) => document.querySelector(`[aria-label="R${round}"]`), Math.min(step, 16));
  }
  const steps = (await page.evaluate(() => window.benchmark.steps)).slice(from);
  const work = steps.map((step) => step.work);
  const frame = steps.map((step) => step.frame);
  const itsFrame = steps.map((step) => step.itsFrame);
  return {
    workMedian: median(work), workMax: Math.max(...work), frameMedian: median(frame), frameMax: Math.max(...frame),
    itsFrameMedian: median(itsFrame), itsFrameMax: Math.max(...itsFrame),
    fit: steps.filter((step) => step.work + step.itsFrame <= frameInterval).length,
  };
}

// The round view opened by its link, then stepped through its 17 steps as it opens (the stepper
// and the diagram on the screen), then again from step 0 scrolled down to the step's tables.
async function measureRound(browser, url) {
  const opened = await open(browser, url, roundDrawn);
  const { page } = opened;
  const top = await stepThrough(page);
  await page.keyboard.press('Home');
  await page.waitForFunction(() => window.benchmark.steps.length === 18);
  await page.evaluate(() => document.querySelector('.round-layout').scrollIntoView());
  const tables = await stepThrough(page);
  await closeChecked(opened);
  return { inDom: opened.inDom, drawn: opened.drawn, top, tables };
}

const file = join(webFolder, singleFile);
const size = statSync(file).size;
console.log(`${file}: ${size} bytes (${gzipSync(readFileSync(file)).length} gzipped)`);
console.log(`Chromium headless; the guide (the first view), and the round view of the worked example; ${runs} runs, each page in a new context`);
console.log('                                                   a step as the view opens                                                 a step with its tables in view');
console.log('run  way           guide in DOM  guide drawn  round view drawn  work: median  max  to frame: median  max  its frame: median  max  fit  work: median  max  to frame: median  max  its frame: median  max  fit  (ms; fit: of 17 steps)');
const browser = await launchBrowser();
const server = await serveFolder(webFolder);
try {
  for (let run = 1; run <= runs; ++run) {
    for (const way of ways) {
      const guide = await measureGuide(browser, way.url(server.origin, ''));
      const r = await measureRound(browser, way.url(server.origin, roundFragment));
      const steps = ({ workMedian, workMax, frameMedian, frameMax, itsFrameMedian, itsFrameMax, fit }) =>
        `${fixed(workMedian)} ${fixed(workMax)}      ${fixed(frameMedian)} ${fixed(frameMax)}       ${fixed(itsFrameMedian)} ${fixed(itsFrameMax)}  ${String(fit).padStart(3)}`;
      console.log(`${String(run).padStart(3)}  ${way.name.padEnd(12)}  ${fixed(guide.inDom)}      ${fixed(guide.drawn)}      ${fixed(r.drawn)}      ${steps(r.top)}   ${steps(r.tables)}`);
    }
  }
} finally {
  await browser.close();
  await server.close();
}
