// How fast the page opens and steps, in headless Chromium on this machine (a report, not a test):
// for each way of having the page (served over HTTP, the single file from the disk), the time from
// navigation to the first round view drawn, and the time a step takes to redraw after an arrow
// key; and the single file's size. Usage: node tests/benchmark.mjs [RUNS] (default 3)
import { statSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from './support/browser.mjs';
import { openGuarded } from './support/guarded_page.mjs';
import { serveFolder } from './support/static_server.mjs';
import { singleFile, webFolder, ways } from './support/page_ways.mjs';

const runs = Number(process.argv[2] ?? 3);
const fragment = 'view=round&key=133457799BBCDFF1&input=0123456789ABCDEF&round=0';

// In the page, before its scripts: when R0 first has its value, the time of the frame after it
// (a frame callback, then a task after that frame's paint), in ms since navigation started.
function watchFirstView() {
  const observer = new MutationObserver(() => {
    const value = document.querySelector('[aria-label="R0"]');
    if (!value || !value.textContent.trim()) return;
    observer.disconnect();
    window.benchmark.inDom = performance.now();
    requestAnimationFrame(() => setTimeout(() => { window.benchmark.drawn = performance.now(); }));
  });
  window.benchmark = { steps: [] };
  observer.observe(document, { childList: true, subtree: true, characterData: true });
  // A step: from the key's arrival to the end of the page's handler with style and layout
  // forced (the redraw's own work), and to the frame that shows it.
  window.addEventListener('keydown', () => { window.benchmark.pressed = performance.now(); }, true);
  window.addEventListener('keydown', () => {
    const pressed = window.benchmark.pressed;
    document.body.getBoundingClientRect();
    const work = performance.now() - pressed;
    requestAnimationFrame(() => setTimeout(() => {
      window.benchmark.steps.push({ work, frame: performance.now() - pressed });
    }));
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value) => value.toFixed(1).padStart(7);

async function measure(browser, url) {
  const { page, context, problems } = await openGuarded(browser, url, { initScript: watchFirstView });
  await page.waitForFunction(() => window.benchmark.drawn !== undefined);
  const { inDom, drawn } = await page.evaluate(() => window.benchmark);
  for (let step = 1; step <= 17; ++step) {
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction((count) => window.benchmark.steps.length === count, step);
    await page.waitForFunction((round) => document.querySelector(`[aria-label="R${round}"]`), Math.min(step, 16));
  }
  const steps = await page.evaluate(() => window.benchmark.steps);
  await context.close();
  if (problems.length) throw new Error(`the page reported problems: ${problems.join('; ')}`);
  const work = steps.map((step) => step.work);
  const frame = steps.map((step) => step.frame);
  return { inDom, drawn, workMedian: median(work), workMax: Math.max(...work), frameMedian: median(frame), frameMax: Math.max(...frame) };
}

const file = join(webFolder, singleFile);
const size = statSync(file).size;
console.log(`${file}: ${size} bytes (${gzipSync(readFileSync(file)).length} gzipped)`);
console.log(`Chromium headless; the round view of the worked example; ${runs} runs, each in a new context`);
console.log('run  way           first view in DOM  first view drawn  step work: median  max  step to frame: median  max  (ms)');
const browser = await launchBrowser();
const server = await serveFolder(webFolder);
try {
  for (let run = 1; run <= runs; ++run) {
    for (const way of ways) {
      const r = await measure(browser, way.url(server.origin, fragment));
      console.log(`${String(run).padStart(3)}  ${way.name.padEnd(12)}  ${fixed(r.inDom)}          ${fixed(r.drawn)}           ${fixed(r.workMedian)} ${fixed(r.workMax)}           ${fixed(r.frameMedian)} ${fixed(r.frameMax)}`);
    }
  }
} finally {
  await browser.close();
  await server.close();
}
