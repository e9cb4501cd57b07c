/*
 * Builds the SQL text of an order list from constant tables whose entries each carry a mask of the
 * lists they belong to. InstrucaoListaPedidos turns the requested list into one bit, keeps the
 * columns, joins and filters whose mask holds that bit, and sets them around the inner set X,
 * which Selecao writes once per date filter. The tables depend on each other through the SQL
 * aliases: a column that reads CP, TC or X.NOME_ARQUIVO may only go to lists that also get that
 * join or that inner column. The result is only a string with named parameters; nothing is run
 * here and no state is kept.
 */
#include "roteirizacao/listas/ListasPedidos.h"

#include <string_view>

namespace vorda::roteirizacao {

namespace {

// Which lists carry a column or a join.
enum Listas : unsigned {
    // Each list has its own bit, so one entry can serve several lists. These names are separate
    // from the aliases P and PI inside the SQL strings.
    P = 1u << 0,  // pending
    I = 1u << 1,  // inconsistent
    E = 1u << 2,  // sent
    PI = P | I,
    PE = P | E,
    TODAS = P | I | E,
};

unsigned Bit(ListaPedidos lista)
{
    switch (lista) {
        case ListaPedidos::Pendentes:
            return P;
        case ListaPedidos::Inconsistentes:
            return I;
        case ListaPedidos::Enviados:
            return E;
    }
    // Reached only by a value outside the enumeration; 0 matches no mask, so no column, join or
    // filter would be picked.
    return 0;
}

// A fragment of SQL without its separator, which InstrucaoListaPedidos adds, so that entries can
// be left out without leaving a stray comma or AND.
struct Parte {
    unsigned listas;
    std::string_view texto;
};

// The value of the delivery place when the order has one, else the customer's.
#define LUGAR(coluna) "CASE WHEN NVL(L.SEQUENCIAL_LOCAL_ENTREGA, 0) <> 0 THEN L." coluna " ELSE C." coluna " END"

// Volumes of one item: shipped, what was shipped; by unit, the quantity; by weight, the
// quantity over the average weight when that makes at least one volume, else one. A zero or
// missing average weight makes no ratio and so counts one volume.
#define VOLUMES_DO_ITEM                                                                                       \
    "CASE WHEN IT.EXPEDIDO = 1 THEN"                                                                          \
    "       CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IT.QUANTIDADE_EXPEDIDO ELSE IT.QUANTIDADE END" \
    "     WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 1)"                                       \
    "     WHEN IT.QUANTIDADE / NULLIF(NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), 0) >= 1"           \
    "       THEN IT.QUANTIDADE / NULLIF(NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), 0)"              \
    "     ELSE 1 END"

// Weight of one item. A shipped item gives its recorded weight, or its quantity when that is zero
// or missing, except with MODO_EMBARQUE 'B', which falls through to the branches for items not
// shipped. There a unit item is multiplied by its average weight: 10 units at 2.5 give 25. Other
// items count their quantity as the weight.
#define PESO_DO_ITEM                                                                                                  \
    "CASE WHEN IT.EXPEDIDO = 1 AND NVL(IT.MODO_EMBARQUE, ' ') <> 'B' THEN"                                            \
    "       CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE IT.QUANTIDADE END"                 \
    "     WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))" \
    "     ELSE NVL(IT.QUANTIDADE, 0) END"

// The product's weight unit decides, and its unit of measure only when the former is null. With
// both null the comparison is not true, so a unit item is priced by the piece.
#define EM_KG "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'"
#define VALOR_DO_ITEM                                                                                                  \
    "ROUND(NVL(CASE"                                                                                                   \
    "  WHEN IT.EXPEDIDO = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U' AND " EM_KG                                               \
    " THEN"                                                                                                            \
    "    (CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE IT.QUANTIDADE * PR.PESO_LIQUIDO END)" \
    "    * IT.VALOR_UNITARIO"                                                                                          \
    "  WHEN IT.EXPEDIDO = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U' THEN"                                                     \
    "    (CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IT.QUANTIDADE_EXPEDIDO ELSE IT.QUANTIDADE END)"           \
    "    * IT.VALOR_UNITARIO"                                                                                          \
    "  WHEN IT.EXPEDIDO = 1 THEN"                                                                                      \
    "    (CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE IT.QUANTIDADE END) * "                \
    "IT.VALOR_UNITARIO"                                                                                                \
    "  WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND " EM_KG                                                                   \
    " THEN IT.QUANTIDADE * PR.PESO_LIQUIDO * IT.VALOR_UNITARIO"                                                        \
    "  WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * IT.VALOR_UNITARIO"                                       \
    "  ELSE NVL(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO END, 0), 2)"

// A total of the order: the sum of one expression over its items.
#define SOMA_ITENS(expressao, nome)                             \
    "(SELECT SUM(" expressao                                    \
    ") FROM VORDA_VEN.ITEM_PEDIDO IT JOIN VORDA_VEN.PRODUTO PR" \
    " ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO WHERE IT.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO) " nome

// The columns of the outer query, in their order.
constexpr Parte kColunas[] = {
    {TODAS, "0 SELECIONADO"},
    {TODAS, "PED.SEQUENCIAL_PEDIDO"},
    {TODAS, "PED.SITUACAO"},
    {P, "PED.SITUACAO_SINTEGRA"},
    {I, "DECODE(PED.SITUACAO_SINTEGRA, 'B', 'Bloqueado na SEFAZ', PED.SITUACAO_SINTEGRA) SITUACAO_SINTEGRA"},
    {TODAS, "PED.DATA_EMISSAO"},
    {TODAS, "PED.DATA_ENTREGA"},
    {TODAS, "PED.SEQUENCIAL_ROMANEIO"},
    {P, "PED.CODIGO_EMPRESA"},
    {TODAS, "DECODE(PED.SITUACAO, 'C', 'S', NULL) PEDIDO_INATIVO"},
    {TODAS, "SUBSTR(NVL(PED.OBSERVACAO_PEDIDO, C.NOME_FANTAZIA), 1, 20) OBSERVACAO_PEDIDO"},
    {TODAS, "NVL(PED.HORA_FINAL - PED.HORA_INICIAL, 20) TEMPO_SERVICO"},
    {TODAS, SOMA_ITENS(VOLUMES_DO_ITEM, "TOTAL_QTDE")},
    {TODAS, SOMA_ITENS(PESO_DO_ITEM, "TOTAL_PESO")},
    {TODAS, SOMA_ITENS(VALOR_DO_ITEM, "VALOR_TOTAL")},
    {TODAS, "C.CODIGO_CLIENTE"},
    {TODAS, "C.RAZAO_SOCIAL"},
    {TODAS, "C.NOME_FANTAZIA"},
    {P, "C.CGC"},
    {P, "C.TIPO_PESSOA"},
    {P, "C.INSCRICAO_ESTADUAL"},
    {P, "C.E_MAIL"},
    {P, "C.CONTATO"},
    {P, "C.ID_INTEGRACAO_RAVEX"},
    {TODAS, "C.ID_SETOR_ENTREGA"},
    {TODAS, "CASE WHEN " LUGAR("NUMERO") " IS NULL THEN " LUGAR("ENDERECO") " ELSE CONCAT(CONCAT(" LUGAR(
                "ENDERECO") ", ', '), " LUGAR("NUMERO") ") END ENDERECO"},
    {PI, "NVL(" LUGAR("NUMERO") ", 0) NUMERO"},
    {TODAS, "NVL(" LUGAR("BAIRRO") ", ' ') BAIRRO"},
    {TODAS, "NVL(" LUGAR("CIDADE") ", ' ') CIDADE"},
    {TODAS, "NVL(" LUGAR("UF") ", ' ') UF"},
    {TODAS, "NVL(CASE WHEN NVL(L.SEQUENCIAL_LOCAL_ENTREGA, 0) <> 0 THEN ETL.NOME ELSE ET.NOME END, ' ') ESTADO"},
    {TODAS, "SUBSTR(VORDA.SO_NUMERO(" LUGAR("CEP") "), 1, 10) CEP"},
    {TODAS, "SUBSTR(VORDA.SO_NUMERO(VORDA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), 1, 20) TELEFONE"},
    {TODAS, "SUBSTR(VORDA.SO_NUMERO(VORDA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), 1, 20) FAX"},
    {TODAS, "'A' ID_ENTRADA"},
    {TODAS, "C.SEQUENCIAL_REGIAO_VENDA"},
    {TODAS, "R.NOME"},
    {TODAS, "RP.NOME_FANTASIA REPRESENTANTE"},
    {P, "RP.CODIGO_REPRESENTANTE"},
    {P, "NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 0) CONSULTA_SEFAZ"},
    {P, "TC.DESCRICAO DESCRICAO_TIPO_CLIENTE"},
    {TODAS, "SE.DESCRICAO DESCRICAO_SETOR_ENTREGA"},
    {E, "X.NOME_ARQUIVO"},
};
#undef LUGAR
#undef SOMA_ITENS
#undef VOLUMES_DO_ITEM
#undef PESO_DO_ITEM
#undef VALOR_DO_ITEM
#undef EM_KG

// The joins of the outer query after the inner set X.
constexpr Parte kJuncoes[] = {
    {TODAS, "JOIN VORDA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = X.SEQUENCIAL_PEDIDO"},
    {TODAS, "JOIN VORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(PED.CODIGO_CLIENTE_REMESSA, PED.CODIGO_CLIENTE)"},
    {TODAS, "JOIN VORDA_MAT.ESTADO ET ON ET.UF = C.UF"},
    {TODAS, "LEFT JOIN VORDA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = PED.SEQUENCIAL_LOCAL_ENTREGA"},
    {TODAS, "LEFT JOIN VORDA_MAT.ESTADO ETL ON ETL.UF = L.UF"},
    {TODAS, "LEFT JOIN VORDA_FIN.REGIAO_VENDA R ON R.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA"},
    {TODAS, "JOIN VORDA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PED.CODIGO_REPRESENTANTE"},
    {P, "JOIN VORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO"},
    {P, "LEFT JOIN VORDA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"},
    {TODAS, "LEFT JOIN VORDA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA"},
};

// The filters of the outer query: an order is listed only when one of its items has no label.
constexpr Parte kFiltros[] = {
    {TODAS,
     "EXISTS (SELECT 1 FROM VORDA_VEN.ITEM_PEDIDO IP"
     " WHERE IP.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO AND IP.ROTULO IS NULL)"},
    {PI, "PED.SITUACAO NOT IN ('C', 'R')"},
    {P, "NVL(PED.SITUACAO_SINTEGRA, 'N') <> 'B'"},
    {I, "NVL(PED.SITUACAO_SINTEGRA, 'N') = 'B'"},
    {TODAS,
     "NVL(C.ID_JANELA_ENTREGA, 0) = DECODE(:ID_JANELA_ENTREGA, 0, NVL(C.ID_JANELA_ENTREGA, 0), :ID_JANELA_ENTREGA)"},
};

// The date the company's filter letter compares with the period.
struct FiltroData {
    // Both texts are pasted into the statement as they are, the letter between quotes, so they
    // have to be plain constants.
    std::string_view letra;
    std::string_view coluna;
};
// The letters differ, so a parameter row matches at most one selection: with 'E' only the
// DATA_EMISSAO one returns orders. A company with another letter, or none, gets an empty list.
constexpr FiltroData kFiltrosData[] = {
    {"F", "DATA_FATURAMENTO"},
    {"E", "DATA_EMISSAO"},
    {"T", "DATA_ENTREGA"},
};

// One selection of the inner set: the company's orders whose chosen date is in the period.
std::string Selecao(unsigned bit, const FiltroData& filtro)
{
    std::string s = "SELECT PD.SEQUENCIAL_PEDIDO";
    // The outer column X.NOME_ARQUIVO needs this, and both are limited to the sent list.
    if (bit == E) s += ", PI.NOME_ARQUIVO";
    s += " FROM VORDA_VEN.PEDIDO PD JOIN VORDA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = PD.CODIGO_EMPRESA";
    // An outer join, so that a company without a production parameter row keeps its orders; the
    // condition on PP below reads the missing value as 0.
    if (bit == P) s += " LEFT JOIN VORDA_PCP.PARAMETROS PP ON PP.CODIGO_EMPRESA = PD.CODIGO_EMPRESA";
    // The highest ID_PEDIDO_INTEGRACAO with situation 'E' stands for the last send. Picking one
    // row keeps an order sent several times from being repeated, and the inner join drops orders
    // that have no such row.
    if (bit == E)
        // The file of the order's last send.
        s += " JOIN VORDA_VEN.PEDIDO_INTEGRACAO PI ON PI.ID_PEDIDO_INTEGRACAO ="
             " (SELECT MAX(PI2.ID_PEDIDO_INTEGRACAO) FROM VORDA_VEN.PEDIDO_INTEGRACAO PI2"
             " WHERE PI2.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND PI2.SITUACAO_INTEGRACAO = 'E')";
    s += " WHERE PD.CODIGO_EMPRESA = :CODIGO_EMPRESA";
    // An order still to be sent must be closed and in the situation the company routes. Any
    // integration row takes it out of these two lists, whatever its situation, while the sent list
    // looks only at 'E' rows.
    if (bit != E)
        s += " AND PD.FECHADO = 1 AND PD.SITUACAO = P.ROTEIRIZAR_PEDIDOS AND NOT EXISTS (SELECT 1 FROM"
             " VORDA_VEN.PEDIDO_INTEGRACAO PI WHERE PI.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO)";
    // When the company produces to order, only orders in production situation 'ES' or 'FI' are
    // pending; a null situation counts as 'ES'. The inconsistent list does not apply this test.
    if (bit == P)
        s += " AND (NVL(PP.UTILIZA_PRODUCAO_ENCOMENDA, 0) = 0 OR (PP.UTILIZA_PRODUCAO_ENCOMENDA = 1"
             " AND NVL(PD.SITUACAO_PRODUCAO, 'ES') IN ('ES', 'FI')))";
    // The company's own letter is tested inside the query, so the caller need not know which date
    // applies. An order whose chosen date is null falls outside the period.
    s += " AND P.ROTEIRIZAR_PEDIDOS_FILTRO = '" + std::string(filtro.letra) + "' AND PD." + std::string(filtro.coluna) +
         " BETWEEN :DATA_INICIAL AND :DATA_FINAL";
    return s;
}

}  // namespace

std::string InstrucaoListaPedidos(ListaPedidos lista)
{
    const unsigned bit = Bit(lista);
    std::string s = "SELECT ";
    const char* separador = "";
    // The table order becomes the column order. For the sent list the bit is 4, so a PI entry (3)
    // is skipped, as 3 & 4 is 0, and a TODAS entry (7) is kept. The separator is empty for the
    // first column and a comma from then on.
    for (const auto& coluna : kColunas)
        if (coluna.listas & bit) s += separador + std::string(coluna.texto), separador = ", ";
    s += " FROM (";
    separador = "";
    // UNION also removes equal rows. All selections must return the same columns, which holds
    // because each gets the same bit.
    for (const auto& filtro : kFiltrosData) s += separador + Selecao(bit, filtro), separador = " UNION ";
    s += ") X";
    // Joins keep their table order because later ones read earlier aliases: ETL needs L, and most
    // registers need C or PED.
    for (const auto& juncao : kJuncoes)
        if (juncao.listas & bit) s += " " + std::string(juncao.texto);
    // The first filter kept opens the WHERE and the others follow with AND. The pending and
    // inconsistent lists keep four filters each and the sent list two, so cancelled orders can
    // still show among those sent.
    separador = " WHERE ";
    for (const auto& filtro : kFiltros)
        if (filtro.listas & bit) s += separador + std::string(filtro.texto), separador = " AND ";
    s += " ORDER BY PED.SEQUENCIAL_PEDIDO";
    return s;
}

}  // namespace vorda::roteirizacao
