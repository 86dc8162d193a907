// Where a step of the round view spends its time (a report, not a test): the worked example opened
// from the single file at step 0 and stepped 16 times with the arrow key under Chromium's tracing,
// then, a step on average, the main thread's time in the key's handler and in each phase of
// drawing the frame (by the clock, and the thread's own time, which the machine's load changes
// less), with the elements styled and the layout objects laid out anew, which the load does not
// change. CSS, when given, is added to the page first (to see what a style
// costs); SCROLL_TO names an element to scroll into view before stepping.
// Usage: [SCROLL_TO=SELECTOR] node tests/trace_steps.mjs [FOLDER [CSS]] (FOLDER: build/web)
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './support/browser.mjs';
import { repositoryRoot } from './support/native.mjs';
import { singleFile } from './support/page_ways.mjs';

const folder = process.argv[2] ?? join(repositoryRoot, 'build/web');
const css = process.argv[3];
const steps = 16;
const url = `${pathToFileURL(join(folder, singleFile)).href}#view=round&key=133457799BBCDFF1&input=0123456789ABCDEF&round=0`;
// The key's handler, then the frame's phases: style, layout, pre-paint, paint, layers.
const phases = ['EventDispatch', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize'];

const afterFrame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));

const browser = await launchBrowser();
let events;
try {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  if (css) await page.addStyleTag({ content: css });
  if (process.env.SCROLL_TO) await page.locator(process.env.SCROLL_TO).first().scrollIntoViewIfNeeded();
  await afterFrame(page);
  await browser.startTracing(page, { categories: ['devtools.timeline', 'blink'] });
  for (let step = 1; step <= steps; ++step) {
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction((round) => document.querySelector(`[aria-label="R${round}"]`), step);
    await afterFrame(page);
  }
  events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
} finally {
  await browser.close();
}

// The page's main thread; an event inside another of its kind (the root element's paint within
// the document's) is counted once, in the outer one.
const main = events.find((event) => event.name === 'thread_name' && event.args?.name === 'CrRendererMain');
const spans = events.filter((event) => event.ph === 'X' && event.pid === main.pid && event.tid === main.tid)
  .sort((a, b) => a.ts - b.ts);
// Each phase's time as the clock ran and as the thread ran (the thread's own CPU time, which other
// processes on a loaded machine take less of).
const time = Object.fromEntries(phases.map((phase) => [phase, 0]));
const threadTime = Object.fromEntries(phases.map((phase) => [phase, 0]));
const ends = {};
let styled = 0;
let laidOut = 0;
for (const event of spans) {
  if (!(event.name in time) || event.ts < (ends[event.name] ?? 0)) continue;
  ends[event.name] = event.ts + event.dur;
  time[event.name] += event.dur / 1000;
  threadTime[event.name] += (event.tdur ?? 0) / 1000;
  if (event.name === 'UpdateLayoutTree') styled += event.args?.elementCount ?? 0;
  if (event.name === 'Layout') laidOut += event.args?.beginData?.dirtyObjects ?? 0;
}
const drawing = (times) => phases.slice(1).reduce((sum, phase) => sum + times[phase], 0);
const perStep = (value) => (value / steps).toFixed(2).padStart(7);
console.log(`${folder}${css ? ` with ${css}` : ''}${process.env.SCROLL_TO ? `, scrolled to ${process.env.SCROLL_TO}` : ''}`);
console.log(`a step: ${Math.round(styled / steps)} elements styled, ${Math.round(laidOut / steps)} layout objects laid out; main thread (ms), by the clock and the thread's own time:`);
for (const phase of phases) console.log(`  ${phase.padEnd(18)}${perStep(time[phase])}${perStep(threadTime[phase])}`);
console.log(`  ${'drawing the frame'.padEnd(18)}${perStep(drawing(time))}${perStep(drawing(threadTime))}`);
