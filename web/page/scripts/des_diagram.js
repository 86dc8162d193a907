// A picture of DES for the round view: the block's path (IP, the 16 Feistel rounds, the final
// exchange of the halves, IP⁻¹), one round's f (E, ⊕ K, S1 ... S8, P, ⊕ L) and the key schedule
// beside it (PC-1, the rotations, PC-2). show(step) lights the parts that the step computes and
// marks its round; a click on a round of the path calls onRound with that round.
import { termDefinition, termName } from './glossary.js';
import { say } from './say.js';
import { lastRound } from './state.js';

const svgNs = 'http://www.w3.org/2000/svg';

const node = (tag, attributes, text) => {
  const element = document.createElementNS(svgNs, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
};

// The parts each step computes: step 0 is PC-1 and IP, steps 1 ... 16 a round, 17 the output.
function partsOf(step) {
  if (step === 0) return ['input', 'ip', 'key', 'pc1'];
  if (step === lastRound) return ['swap', 'fp', 'output'];
  return [`round-${step}`, 'e', 'xor-k', ...[1, 2, 3, 4, 5, 6, 7, 8].map((box) => `s${box}`), 'p', 'xor-l',
    'rotate', 'pc2', 'halves'];
}

export function desDiagram(onRound) {
  const picture = node('svg', { viewBox: '0 0 800 330', class: 'des-diagram', role: 'img' });
  const parts = new Map();
  // A box with a label; symbol, when given, is the glossary's, whose name shows on hover.
  const box = (part, x, y, width, height, label, symbol) => {
    const group = node('g', { class: 'part', 'data-part': part });
    group.append(node('rect', { x, y, width, height, rx: 4 }),
      node('text', { x: x + width / 2, y: y + height / 2 + 4, 'text-anchor': 'middle' }, label));
    if (symbol) group.append(node('title', {}, `${termName(symbol)}：${termDefinition(symbol)}`));
    picture.append(group);
    parts.set(part, group);
    return group;
  };
  const circle = (part, x, y, symbol) => {
    const group = node('g', { class: 'part xor', 'data-part': part });
    group.append(node('circle', { cx: x, cy: y, r: 10 }), node('text', { x, y: y + 5, 'text-anchor': 'middle' }, '⊕'));
    if (symbol) group.append(node('title', {}, say('XOR', '异或')));
    picture.append(group);
    parts.set(part, group);
  };
  const wire = (points, arrow = true) => picture.append(node('polyline', {
    points: points.map((p) => p.join(',')).join(' '), class: 'flow', 'marker-end': arrow ? 'url(#des-arrow)' : '',
  }));
  const caption = (x, y, text) => picture.append(node('text', { x, y, class: 'caption' }, text));

  const defs = node('defs', {});
  const marker = node('marker', { id: 'des-arrow', viewBox: '0 0 8 8', refX: 7, refY: 4, markerWidth: 6, markerHeight: 6, orient: 'auto' });
  marker.append(node('path', { d: 'M0,0 L8,4 L0,8 z', class: 'arrow-head' }));
  defs.append(marker);
  picture.append(defs);

  // The block's path along the top.
  caption(10, 14, say('The block’s path', '分组的路径'));
  box('input', 10, 24, 44, 30, say('input', '输入'));
  box('ip', 68, 24, 36, 30, 'IP', 'IP');
  for (let round = 1; round <= 16; ++round) {
    const group = box(`round-${round}`, 118 + (round - 1) * 33, 24, 29, 30, String(round));
    group.classList.add('round');
    group.addEventListener('click', () => onRound(round));
  }
  box('swap', 650, 24, 40, 30, say('swap', '交换'));
  box('fp', 700, 24, 44, 30, 'IP⁻¹', 'FP');
  box('output', 754, 24, 40, 30, say('out', '输出'));
  wire([[54, 39], [66, 39]]);
  wire([[104, 39], [116, 39]]);
  wire([[645, 39], [648, 39]]);
  wire([[690, 39], [698, 39]]);
  wire([[744, 39], [752, 39]]);
  caption(118, 70, say('16 rounds, each: L(i) = R(i−1), R(i) = L(i−1) ⊕ f(R(i−1), K(i)); click a round to go there', '16 轮，每轮：L(i) = R(i−1)，R(i) = L(i−1) ⊕ f(R(i−1), K(i))；点一轮转到那一轮'));

  // One round's f.
  caption(10, 96, say('f in one round', '一轮中的 f'));
  box('l-in', 20, 104, 90, 26, 'L(i−1)', 'L');
  box('r-in', 330, 104, 90, 26, 'R(i−1)', 'R');
  box('e', 330, 148, 90, 24, say('E: 32 → 48', 'E：32 → 48'), 'E');
  circle('xor-k', 375, 192);
  for (let s = 1; s <= 8; ++s) box(`s${s}`, 20 + (s - 1) * 62, 214, 56, 24, `S${s}`, 'S');
  box('p', 200, 256, 90, 24, say('P: 32 bits', 'P：32 位'), 'P');
  circle('xor-l', 65, 300);
  box('halves', 330, 288, 90, 26, 'R(i)', 'R');
  wire([[375, 130], [375, 146]]);
  wire([[375, 172], [375, 180]]);
  wire([[375, 202], [375, 206], [266, 206], [266, 212]], false);
  wire([[245, 238], [245, 254]]);
  wire([[200, 268], [65, 268], [65, 288]]);
  wire([[65, 130], [65, 288]]);
  wire([[75, 300], [328, 300]]);
  wire([[420, 117], [440, 117], [440, 322], [110, 322], [110, 318]]);
  caption(118, 326, say('L(i) = R(i−1)', 'L(i) = R(i−1)'));

  // The key schedule beside it.
  caption(560, 96, say('Key schedule', '密钥编排'));
  box('key', 560, 104, 70, 26, say('key 64', '密钥 64'));
  box('pc1', 650, 104, 60, 26, 'PC-1', 'PC1');
  box('rotate', 620, 148, 120, 24, say('rotate C, D left', 'C、D 循环左移'), 'C');
  box('pc2', 650, 190, 60, 24, 'PC-2', 'PC2');
  wire([[630, 117], [648, 117]]);
  wire([[680, 130], [680, 146]]);
  wire([[680, 172], [680, 188]]);
  wire([[650, 202], [387, 192]]);
  caption(470, 188, say('round key K(i)', '轮密钥 K(i)'));
  wire([[740, 160], [760, 160], [760, 136], [742, 136]], false);

  let lit = new Set();
  return {
    element: picture,
    show(step) {
      // Only the parts whose light changes are touched: what every round lights (E, ⊕K, the
      // S-boxes, P, ...) stays lit from one round to the next and is not restyled.
      const now = new Set(partsOf(step));
      for (const part of lit) if (!now.has(part)) parts.get(part).classList.remove('lit');
      for (const part of now) parts.get(part).classList.add('lit');
      lit = now;
      for (let round = 1; round <= 16; ++round) parts.get(`round-${round}`).classList.toggle('done', round < step);
      picture.setAttribute('aria-label', step === 0
        ? say('Diagram of DES; step 0 lights PC-1 and IP', 'DES 的结构图；第 0 步点亮：PC-1 与 IP')
        : step === lastRound
          ? say('Diagram of DES; step 17 lights the swap of the halves and IP⁻¹', 'DES 的结构图；第 17 步点亮：交换两半与 IP⁻¹')
          : say(`Diagram of DES; round ${step} lights E, ⊕K, S1–S8, P, ⊕L, the rotation and PC-2`,
                `DES 的结构图；第 ${step} 轮点亮：E、⊕K、S1–S8、P、⊕L、循环左移与 PC-2`));
    },
  };
}
