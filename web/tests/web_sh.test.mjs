// bash scripts/web.sh as a newcomer runs it: it builds, prints the loopback URL it serves the page
// at, and the page there steps through the worked example; the single file it wrote is the one it
// serves.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser } from './support/browser.mjs';
import { repositoryRoot, workedExample } from './support/native.mjs';
import { visit } from './support/guarded_page.mjs';
import { expectRound, workedExampleSteps } from './support/round_view.mjs';

let server;
let browser;
let url;

// Starts web.sh in a process group of its own and resolves to the URL it prints.
function startWebSh() {
  server = spawn('bash', ['scripts/web.sh'], { cwd: repositoryRoot, detached: true, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /Serving the page at (http:\/\/127\.0\.0\.1:\d+\/\S+)/.exec(output);
      if (match) resolve(match[1]);
    });
    server.on('exit', (code) => reject(new Error(`web.sh ended with ${code} before serving:\n${output}`)));
  });
}

before(async () => {
  url = await startWebSh();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  if (server && server.exitCode === null) process.kill(-server.pid, 'SIGINT');
});

test('the URL that web.sh prints serves the single file it wrote', async () => {
  const served = Buffer.from(await (await fetch(url)).arrayBuffer());
  assert.ok(served.equals(readFileSync(join(repositoryRoot, 'build/web/morrowgate.html'))));
});

test('the page at that URL steps through the worked example', async () => {
  const steps = workedExampleSteps(workedExample());
  await visit(browser, `${url}#view=round&key=133457799BBCDFF1&input=0123456789ABCDEF`, async (page) => {
    await expectRound(page, steps, 0);
    for (let round = 1; round <= 17; ++round) {
      await page.keyboard.press('ArrowRight');
      await expectRound(page, steps, round);
    }
  });
});
