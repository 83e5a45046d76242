// The TextMate grammar of editors/vscode tokenized with vscode-textmate and vscode-oniguruma on
// a sample script: each kind of statement gets its scope. Exits 77 (skipped) when the node
// modules are not installed (scripts/install-deps.sh installs them).
'use strict';
const fs = require('fs');
const path = require('path');

let textmate, oniguruma;
try {
  textmate = require('vscode-textmate');
  oniguruma = require('vscode-oniguruma');
} catch (e) {
  console.log('skipped: run npm install in tests/editors (' + e.message.split('\n')[0] + ')');
  process.exit(77);
}

const extension = path.join(__dirname, '..', '..', 'editors', 'vscode');
const manifest = JSON.parse(fs.readFileSync(path.join(extension, 'package.json'), 'utf8'));
const contributed = manifest.contributes.grammars[0];
const grammarPath = path.join(extension, contributed.path);

let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures++;
    console.log('FAIL: ' + what);
  }
}

async function main() {
  const wasm = fs.readFileSync(path.join(path.dirname(require.resolve('vscode-oniguruma')), 'onig.wasm')).buffer;
  await oniguruma.loadWASM(wasm);
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (sources) => new oniguruma.OnigScanner(sources),
      createOnigString: (s) => new oniguruma.OnigString(s),
    }),
    loadGrammar: async (scope) =>
      scope === contributed.scopeName
        ? textmate.parseRawGrammar(fs.readFileSync(grammarPath, 'utf8'), grammarPath)
        : null,
  });
  const grammar = await registry.loadGrammar(contributed.scopeName);
  check(grammar, 'the grammar loads under its scope name ' + contributed.scopeName);
  check(manifest.contributes.languages.some((l) => l.id === contributed.language), 'the grammar names a contributed language');
  check(manifest.dependencies['vscode-languageclient'], 'the extension uses vscode-languageclient');

  // token text → its scopes, line by line
  const lines = fs.readFileSync(path.join(__dirname, 'sample.txt'), 'utf8').split('\n');
  let state = textmate.INITIAL;
  const tokens = [];
  for (const line of lines) {
    const r = grammar.tokenizeLine(line, state);
    for (const t of r.tokens) tokens.push({ line, text: line.substring(t.startIndex, t.endIndex), scopes: t.scopes });
    state = r.ruleStack;
  }
  function scopeOf(text, lineStart) {
    const t = tokens.find((x) => x.text === text && (!lineStart || x.line.startsWith(lineStart)));
    return t ? t.scopes.join(' ') : '(no token "' + text + '")';
  }
  function expect(text, scope, lineStart) {
    const s = scopeOf(text, lineStart);
    check(s.includes(scope), JSON.stringify(text) + ' should be ' + scope + ', is ' + s);
  }
  expect('// a comment', 'comment.line.double-slash.tsumugi');
  expect('   comment ', 'comment.block.tsumugi');
  expect('scene1', 'entity.name.label.tsumugi');
  expect('BgSet', 'support.function.command.tsumugi');
  expect('bg_classroom.bmp', 'string.unquoted.file.tsumugi');
  expect('Cross', 'support.constant.transition.tsumugi');
  expect('800', 'constant.numeric.tsumugi');
  expect('紬', 'entity.name.type.speaker.tsumugi');
  expect('{ハート}', 'constant.character.icon.tsumugi');
  expect('KW', 'keyword.control.flow.tsumugi');
  expect('If', 'keyword.control.flow.tsumugi');
  expect('>', 'keyword.operator.comparison.tsumugi', '<If');   // inside the parentheses, not the end
  expect('&', 'keyword.operator.logical.tsumugi');
  expect('route', 'variable.other.tsumugi');
  expect('bgm01', 'support.constant.channel.tsumugi');
  expect('loop', 'constant.language.tsumugi');
  expect('Frobnicate', 'invalid.illegal.unknown-command.tsumugi');
  expect('/WinFontColor', 'support.function.command.tsumugi');
  expect('#', 'keyword.control.end.tsumugi');
  expect('「ねえ」', 'source.tsumugi');
  check(!scopeOf('「ねえ」').includes('meta.command'), 'text after a command is not part of it');
  if (failures) process.exit(1);
  console.log('grammar: ' + tokens.length + ' tokens checked');
}

main().catch((e) => {
  console.log('FAIL: ' + e.stack);
  process.exit(1);
});
