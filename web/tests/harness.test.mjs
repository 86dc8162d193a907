// The guard that every page test runs under, tried on small pages of its own, served and from the
// disk: a clean page passes, and each kind of fault the page could show fails the visit.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { seriousViolations } from './support/axe.mjs';
import { launchBrowser } from './support/browser.mjs';
import { eventually, visit } from './support/guarded_page.mjs';
import { serveFolder } from './support/static_server.mjs';

const pages = {
  clean: '<p id="answer">ready</p>',
  unlabelled: '<main><input type="text"><button type="button"></button></main>',
  'console-error': '<script>console.error("wrong")</script>',
  throws: '<script>setTimeout(() => { throw new Error("boom"); })</script>',
  rejects: '<script>Promise.reject(new Error("refused"))</script>',
  'fetches-elsewhere': '<script>fetch("http://192.0.2.1/font.woff2").catch(() => {})</script>',
};
const faults = {
  'console-error': /console error: wrong/,
  throws: /uncaught: boom/,
  rejects: /uncaught: refused/,
  'fetches-elsewhere': /request outside the page: http:\/\/192\.0\.2\.1\/font\.woff2/,
};

let folder;
let browser;
let server;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'morrowgate-guard-'));
  for (const [name, body] of Object.entries(pages)) {
    writeFileSync(join(folder, `${name}.html`), `<!doctype html><html lang="en"><title>${name}</title>${body}</html>`);
  }
  browser = await launchBrowser();
  server = await serveFolder(folder);
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

const ways = {
  served: (name) => `${server.origin}/${name}.html`,
  'from the disk': (name) => pathToFileURL(join(folder, `${name}.html`)).href,
};

for (const [way, url] of Object.entries(ways)) {
  describe(`the guard, ${way}`, () => {
    test('a clean page passes', async () => {
      await visit(browser, url('clean'), async (page) => {
        await eventually(async () => assert.equal(await page.textContent('#answer'), 'ready'));
      });
    });
    for (const [name, message] of Object.entries(faults)) {
      test(`a page that ${name.replace('-', ' ')} fails`, async () => {
        await assert.rejects(
          visit(browser, url(name), async () => {}),
          (error) => message.test(error.message),
        );
      });
    }
  });
}

test('axe-core finds the unnamed controls of a page, and none on a clean one', async () => {
  await visit(browser, ways['from the disk']('unlabelled'), async (page) => {
    const violations = (await seriousViolations(page)).join('\n');
    assert.match(violations, /^label \(critical\)/m);
    assert.match(violations, /^button-name \(critical\)/m);
  });
  await visit(browser, ways.served('clean'), async (page) => {
    assert.deepEqual(await seriousViolations(page), []);
  });
});

test('the static server refuses paths outside its folder', async () => {
  const response = await fetch(`${server.origin}/..%2f..%2fetc/passwd`);
  assert.notEqual(response.status, 200);
});
