#!/usr/bin/env bash
# The main job on the embedded default database: installs what the build needs, builds, creates the
# demo host database demo.db (once) with its companies' folders in demo-files/ beside it, runs the
# routing plug-in in it driven by a user script, then the parameters plug-in driven by its example
# script.
# Usage: bash scripts/demo.sh [SCRIPT]   (default examples/roteirizacao-gerar.vscript, a whole send)
#   VORDA_DEMO_FILES=DIR   a new demo.db's folders go under DIR instead of demo-files/
#   VORDA_DEMO_HOST=PROGRAM  a vorda-host already built: nothing is installed or built
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${VORDA_DEMO_HOST:-}" ]; then
    host=$VORDA_DEMO_HOST
else
    bash scripts/install-deps.sh
    bash scripts/build.sh
    host=${BUILD_DIR:-build}/host/vorda-host
fi
if [ ! -f demo.db ]; then
    # The parameters plug-in needs the role's password in this run too: draw it here when unset.
    if [ -z "${VORDA_ROLE_PASSWORD:-}" ]; then
        VORDA_ROLE_PASSWORD=$(LC_ALL=C tr -dc 'A-Z0-9' </dev/urandom | head -c 29 || true)
        echo "Password of the role VORDA_USER: $VORDA_ROLE_PASSWORD"
        echo "  (shown only now; the database keeps only its hash. Set VORDA_ROLE_PASSWORD to choose it.)"
    fi
    export VORDA_ROLE_PASSWORD
    "$host" init-demo demo.db ${VORDA_DEMO_FILES:+--files "$VORDA_DEMO_FILES"}
fi
value() { "$host" sql demo.db "$1" | sed -n 3p; }
# Company 1's export folder is the demo's own (init-demo makes it empty): an order file there was
# written by a send on this demo.db.
pasta=$(value "SELECT CAMINHO_GRAVACAO_ARQUIVO_EXP FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")
arquivos=$(dirname "$(dirname "$pasta")")
if [ -n "${1:-}" ] || ! compgen -G "$pasta/REMESSA_PEDIDO-*.txt" >/dev/null; then
    "$host" run demo.db "${1:-examples/roteirizacao-gerar.vscript}"
else
    echo "The demo's send ran before on this demo.db: its files are in $pasta."
    echo "To play it again: rm -r demo.db $arquivos && bash scripts/demo.sh"
fi
# What the send left: the files of company 1's export folder and the orders marked as sent.
echo "Files written in $pasta:"
ls -l "$pasta"
echo "SEFAZ checks recorded against the customers (the demo's manager is not reachable: NAO CONSULTADO):"
"$host" sql demo.db "SELECT CODIGO_CLIENTE, SUBSTR(HISTORICO, 1, 60) HISTORICO FROM VORDA_FIN.OCORRENCIA_CLIENTE ORDER BY SEQUENCIAL_OCORRENCIA_CLIENTE"
echo "Orders of company 1 by SEFAZ situation (N not consulted, B blocked, H cleared):"
"$host" sql demo.db "SELECT SEQUENCIAL_PEDIDO, SITUACAO_SINTEGRA FROM VORDA_VEN.PEDIDO WHERE SITUACAO_SINTEGRA IS NOT NULL AND CODIGO_EMPRESA = 1 ORDER BY SEQUENCIAL_PEDIDO"
echo "Orders marked as sent:"
"$host" sql demo.db "SELECT SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO FROM VORDA_VEN.PEDIDO_INTEGRACAO ORDER BY SEQUENCIAL_PEDIDO"
# The route planner's answer to the send, imported into loads (once: later runs find its orders loaded).
livres=$(value "SELECT COUNT(*) FROM VORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (5001, 5002, 5003, 5006, 5015) AND SEQUENCIAL_ROMANEIO IS NULL")
if [ "$livres" = "5" ]; then
    "$host" run demo.db examples/roteirizacao-retorno.vscript
fi
# The monitoring demo's loads of the other companies came from no route: only the routes' loads are shown.
echo "Loads of the imported routes, orders in loading order:"
"$host" sql demo.db "SELECT R.SEQUENCIAL_ROMANEIO, E.NUMERO_PLACA, P.SEQUENCIAL_PEDIDO, P.ORDEM_CARREGAMENTO, P.ORDEM_ENTREGA FROM VORDA_VEN.ROMANEIO R JOIN VORDA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO LEFT JOIN VORDA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO WHERE R.ID_RETORNO_ROTEIRIZADOR IS NOT NULL ORDER BY R.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO"
if [ -n "${VORDA_ROLE_PASSWORD:-}" ]; then
    "$host" run demo.db examples/parametros-altera.vscript
else
    echo "examples/parametros-altera.vscript skipped: set VORDA_ROLE_PASSWORD to the role's password of demo.db" \
         "(printed by its first run; $host role-password demo.db gives the role a new one)" >&2
fi
