// The two ways a student has the page, which every page test runs under: served over HTTP from
// build/web, as scripts/web.sh serves it, and the single file build/web/morrowgate.html opened
// from the disk. MORROWGATE_WEB_FOLDER names another build folder.
import { after, before, describe } from 'node:test';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { visit } from './guarded_page.mjs';
import { serveFolder } from './static_server.mjs';
import { repositoryRoot } from './native.mjs';

export const webFolder = process.env.MORROWGATE_WEB_FOLDER ?? join(repositoryRoot, 'build/web');
export const singleFile = 'morrowgate.html';

export const ways = [
  { name: 'served', served: true, url: (origin, fragment) => `${origin}/${singleFile}#${fragment}` },
  {
    name: 'single file',
    served: false,
    url: (origin, fragment) => `${pathToFileURL(join(webFolder, singleFile)).href}#${fragment}`,
  },
];

// describe(title, ...) once for each way; body gets open(fragment, pageBody, options), which visits
// the page at that fragment under the guard of guarded_page.mjs.
export function describeEachWay(title, body) {
  for (const way of ways) {
    describe(`${title} (${way.name})`, () => {
      let browser;
      let server;
      before(async () => {
        browser = await launchBrowser();
        if (way.served) server = await serveFolder(webFolder);
      });
      after(async () => {
        await browser?.close();
        await server?.close();
      });
      body({
        open: (fragment, pageBody, options) =>
          visit(browser, way.url(server?.origin, fragment), pageBody, options),
      });
    });
  }
}
