#!/usr/bin/env bash
# The main job on the embedded default database: installs what the build needs, builds, creates the
# demo host database demo.db (once) and runs the routing plug-in in it, driven by a user script.
# Usage: bash scripts/demo.sh [SCRIPT]   (default examples/roteirizacao-gerar.vscript, a whole send)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
host=${BUILD_DIR:-build}/host/vorda-host
[ -f demo.db ] || "$host" init-demo demo.db
"$host" run demo.db "${1:-examples/roteirizacao-gerar.vscript}"
# What the send left: the files of company 1's export folder and the orders marked as sent.
pasta=$("$host" sql demo.db "SELECT CAMINHO_GRAVACAO_ARQUIVO_EXP FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1" | sed -n 3p)
echo "Files written in $pasta:"
ls -l "$pasta" 2>/dev/null || echo "  (none)"
echo "Orders marked as sent:"
"$host" sql demo.db "SELECT SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO FROM VORDA_VEN.PEDIDO_INTEGRACAO ORDER BY SEQUENCIAL_PEDIDO"
