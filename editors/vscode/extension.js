// The Tsumugi extension: starts `tsumugi-lint --lsp` for the scripts and tables of a game's
// source folder (the workspace), so that lint findings, completion, definitions, references and
// hover texts come from the same checks as `tsumugi-arc build`.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
  const program = vscode.workspace.getConfiguration('tsumugi').get('lintPath') || 'tsumugi-lint';
  const server = { command: program, args: ['--lsp'] };
  client = new LanguageClient('tsumugi', 'Tsumugi', { run: server, debug: server }, {
    documentSelector: [
      { scheme: 'file', language: 'tsumugi' },
      { scheme: 'file', language: 'tsumugi-table' },
    ],
  });
  context.subscriptions.push({ dispose: () => client && client.stop() });
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
