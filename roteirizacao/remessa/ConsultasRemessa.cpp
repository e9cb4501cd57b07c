#include "roteirizacao/remessa/ConsultasRemessa.h"

#include <cctype>
#include <string_view>

#include "frame_roteirizacao/Aplicacao.h"

namespace vorda::roteirizacao::consultas {
namespace {

// The place value of an address column: the delivery place's when the order has one joined,
// else the customer's.
std::string Lugar(const std::string& coluna)
{
    return "CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L." + coluna + " ELSE C." + coluna + " END";
}

// Ç, Ã and Õ replaced by C, A and O.
std::string SemCedilhaNemTil(const std::string& expressao)
{
    return "REPLACE(REPLACE(REPLACE(" + expressao + ", 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O')";
}

// A number as the remittance files carry it: no group separator, the decimals of the mask and
// a decimal point, whatever the session's decimal character.
std::string ComPonto(const std::string& expressao, const char* decimais = "00")
{
    return "REPLACE(TO_CHAR(" + expressao + ", 'FM9999999999999D" + decimais + "'), ',', '.')";
}

const char* const kSelecionados = "P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORDA.CLAUSULA_IN WHERE CHAVE = 1)";

// Value rules of an order item (I) and its product (PR).
const std::string kKg = "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'";
const std::string kPesoMedio = "NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), 0)";

// A shipped item is weighed and counted as shipped unless it ships in bulk ('B'); an item with no
// boarding mode is no bulk item, as the order lists count it.
const std::string kNaoGranel = "NVL(I.MODO_EMBARQUE, ' ') <> 'B'";

const std::string kValorItem =
    "CASE WHEN I.EXPEDIDO = 1 THEN"
    " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " +
    kKg +
    " THEN NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE * PR.PESO_LIQUIDO) * I.VALOR_UNITARIO"
    " WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE) * I.VALOR_UNITARIO"
    " ELSE NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE) * I.VALOR_UNITARIO END"
    " ELSE"
    " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " +
    kKg +
    " THEN I.QUANTIDADE * PR.PESO_LIQUIDO * I.VALOR_UNITARIO"
    " WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * I.VALOR_UNITARIO"
    " ELSE NVL(I.QUANTIDADE, 0) * I.VALOR_UNITARIO END"
    " END";

// An item sold by weight counts its quantity over the average weight, at least 1; a zero or
// missing average weight counts 1 instead of failing the whole statement.
const std::string kUnidadesPorPeso =
    "CASE WHEN I.QUANTIDADE / " + kPesoMedio + " >= 1 THEN I.QUANTIDADE / " + kPesoMedio + " ELSE 1 END";

const std::string kUnidadesItem = "CASE WHEN I.EXPEDIDO = 1 AND " + kNaoGranel +
                                  " THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE)"
                                  " WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)"
                                  " ELSE " +
                                  kUnidadesPorPeso + " END";

// The order total counts any shipped item by its shipped quantity.
const std::string kUnidadesItemDoPedido =
    "CASE WHEN I.EXPEDIDO = 1 THEN NVL(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE)"
    " WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)"
    " ELSE " +
    kUnidadesPorPeso + " END";

const std::string kPesoItem =
    "CASE WHEN I.EXPEDIDO = 1 AND " + kNaoGranel +
    " THEN NVL(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE)"
    " WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))"
    " ELSE NVL(I.QUANTIDADE, 0) END";

const std::string kPesoCco = "CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN " + kPesoItem + " ELSE 0 END";

// The customer columns over a derived table X of place values; `cep` and the coordinates differ
// between the remittance and the initial load.
std::string ColunasCliente(const std::string& cep)
{
    return "SELECT DISTINCT X.CODIGO_CLIENTE,"
           " SUBSTR(" +
           SemCedilhaNemTil("X.RAZAO") +
           ", 1, 30) RAZAO_SOCIAL,"
           " CASE WHEN LENGTH(X.RUA) + LENGTH(',' || X.NUM) > 50"
           " THEN SUBSTR(X.RUA, 1, LEAST(LENGTH(X.RUA), 49) - NVL(LENGTH(X.NUM), 0)) || ',' || X.NUM"
           " ELSE X.RUA || ',' || X.NUM END ENDERECO,"
           " SUBSTR(X.CIDADE, 1, 30) MUNICIPIO,"
           " SUBSTR(X.BAIRRO, 1, 30) BAIRRO,"
           " NVL(X.UF, '') ESTADO,"
           " " +
           cep +
           " CEP,"
           " SUBSTR(X.CANAL, 1, 5) CANAL,"
           " CASE WHEN X.SITUACAO = 'A' THEN '0' ELSE '1' END SITUACAO,"
           " SUBSTR(X.LATITUDE, 1, 10) LATITUDE,"
           " SUBSTR(X.LONGITUDE, 1, 10) LONGITUDE,"
           " '0000' HORA_INICIAL, '0000' HORA_FINAL,"
           " SUBSTR(REPLACE(REPLACE(REPLACE(X.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ"
           " FROM (";
}

std::string LugaresCliente(const std::string& latitude, const std::string& longitude)
{
    return "SELECT C.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO, C.CGC, C.SITUACAO, TP.CODIGO CANAL,"
           " NVL(TRIM(" +
           SemCedilhaNemTil(Lugar("ENDERECO")) +
           "), '') RUA,"
           " NVL(TRIM(" +
           Lugar("NUMERO") +
           "), '') NUM,"
           " " +
           Lugar("CIDADE") + " CIDADE, " + Lugar("BAIRRO") + " BAIRRO, " + Lugar("UF") +
           " UF,"
           " " +
           Lugar("CEP") +
           " CEP_LUGAR,"
           " " +
           latitude + " LATITUDE, " + longitude + " LONGITUDE";
}

const std::string kNoPais = " WHERE LENGTH(X.UF) > 0 AND UPPER(X.UF) <> 'EX'";
const std::string kEstrangeiro = kNoPais + " ORDER BY RAZAO_SOCIAL";

// The remittance's customer rows before their columns, from the orders P: the customer, its
// delivery place and its registration type, `cliente` being P's customer.
std::string JuncoesCliente(const std::string& cliente)
{
    return " JOIN VORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = " + cliente +
           " LEFT JOIN VORDA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
           " LEFT JOIN VORDA_FIN.TIPO_CADASTRO TP ON TP.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO";
}

const std::string kSelecionadosDaEmpresa =
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND " + std::string(kSelecionados);

const std::string kColunasRemessaCliente =
    ColunasCliente("VORDA.SO_NUMERO(X.CEP_LUGAR)") + LugaresCliente(Lugar("LATITUDE"), Lugar("LONGITUDE"));

}  // namespace

const std::string& RemessaCliente()
{
    static const std::string sql = kColunasRemessaCliente + " FROM VORDA_VEN.PEDIDO P" +
                                   JuncoesCliente("NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)") +
                                   kSelecionadosDaEmpresa + ") X" + kEstrangeiro;
    return sql;
}

const std::string& CargaInicialCliente()
{
    static const std::string sql =
        ColunasCliente("SUBSTR(VORDA.SO_NUMERO(X.CEP_LUGAR), 1, 10)") +
        LugaresCliente("NVL(C.LATITUDE, L.LATITUDE)", "NVL(C.LONGITUDE, L.LONGITUDE)") +
        " FROM VORDA_VEN.PEDIDO P"
        " JOIN VORDA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
        " JOIN VORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
        " LEFT JOIN VORDA_FIN.LOCAL_ENTREGA L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
        " LEFT JOIN VORDA_FIN.TIPO_CADASTRO TP ON TP.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SITUACAO <> 'C'"
        " AND CASE WHEN PAR.ROTEIRIZAR_PEDIDOS_FILTRO = 'F' THEN P.DATA_FATURAMENTO ELSE P.DATA_EMISSAO END"
        " BETWEEN :DATA_FATURAMENTO_INICIAL AND :DATA_FATURAMENTO_FINAL) X" +
        kEstrangeiro;
    return sql;
}

namespace {

std::string ColunasProduto(const std::string& r)
{
    return r + ".CODIGO_PRODUTO, " + r + ".SEQUENCIAL_LINHA, SUBSTR(" + r + ".DESCRICAO, 1, 30) DESCRICAO, " +
           ComPonto(r + ".QUANTIDADE_CAIXA") + " QUANTIDADE_CAIXA, " + ComPonto(r + ".PESO_BRUTO") + " PESO_BRUTO, " +
           ComPonto(r + ".PESO_LIQUIDO") + " PESO_LIQUIDO, CASE WHEN " + r +
           ".SITUACAO = 0 THEN 'A' ELSE 'I' END SITUACAO";
}

}  // namespace

namespace {

// What a product row is made of: one per order, product and distinct set of item values.
const std::string kGruposProduto =
    " FROM VORDA_VEN.PEDIDO P"
    " JOIN VORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    " JOIN VORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND " +
    std::string(kSelecionados) +
    " AND PR.SITUACAO = 0"
    " GROUP BY P.SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.SEQUENCIAL_LINHA, PR.DESCRICAO,"
    " PR.QUANTIDADE_CAIXA, PR.PESO_BRUTO, PR.PESO_LIQUIDO, PR.SITUACAO, I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA,"
    " I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.VALOR_UNITARIO";

// What an order row is made of: one per selected order of the company with items. The groups
// are the order's own columns alone, which the orders arrive in by their key, so that the items
// are summed as they come instead of being sorted all first; the representative, one an order
// (joined by its key), is taken by MAX.
const std::string kGruposPedido =
    " FROM VORDA_VEN.PEDIDO P"
    " JOIN VORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    " LEFT JOIN VORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    " LEFT JOIN VORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND " +
    std::string(kSelecionados) +
    " GROUP BY P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE,"
    " P.DATA_ENTREGA, P.DATA_EMISSAO, P.CODIGO_REPRESENTANTE";

}  // namespace

const std::string& RemessaProduto()
{
    // The product is PR, the name the item rules use.
    static const std::string sql = "SELECT " + ColunasProduto("PR") + ", P.SEQUENCIAL_PEDIDO, ROUND(NVL(" + kValorItem +
                                   ", 0), 2) VALOR_TOTAL,"
                                   " ROW_NUMBER() OVER (ORDER BY P.SEQUENCIAL_PEDIDO, PR.DESCRICAO) SEQ" +
                                   kGruposProduto + " ORDER BY P.SEQUENCIAL_PEDIDO, PR.DESCRICAO";
    return sql;
}

const std::string& CargaInicialProduto()
{
    static const std::string sql =
        "SELECT DISTINCT " + ColunasProduto("R") +
        " FROM VORDA_VEN.PRODUTO R JOIN VORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = R.CODIGO_MATERIAL"
        " WHERE R.SITUACAO = 0"
        " AND M.CODIGO_FAMILIA IN (SELECT NUMERO FROM VORDA.CLAUSULA_IN WHERE CHAVE = 3)"
        " AND M.CODIGO_GRUPO IN (SELECT NUMERO FROM VORDA.CLAUSULA_IN WHERE CHAVE = 4)"
        " ORDER BY R.DESCRICAO";
    return sql;
}

const std::string& RemessaPedido()
{
    static const std::string sql =
        "SELECT NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) CODIGO_CLIENTE, 'O' TIPO_ENTREGA,"
        " TO_CHAR(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO), 'yyyy') ANO,"
        " TO_CHAR(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO), 'mm') MES,"
        " TO_CHAR(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO), 'dd') DIA,"
        " P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_REPRESENTANTE, " +
        SemCedilhaNemTil("MAX(R.RAZAO_SOCIAL)") + " NOME_REPRESENTANTE, " +
        ComPonto("NVL(SUM(NVL(" + kValorItem + ", 0)), 0)") + " VALOR_TOTAL, " +
        ComPonto("SUM(" + kUnidadesItemDoPedido + ")") + " TOTAL_QTDE, " + ComPonto("SUM(" + kPesoItem + ")", "000") +
        " TOTAL_PESO, SUM(" + kPesoCco + ") PESO_CCO" + kGruposPedido +
        " ORDER BY 1, P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO";
    return sql;
}

const std::string& RemessaItensPedido()
{
    static const std::string sql =
        "SELECT P.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, " + ComPonto("ROUND(" + kUnidadesItem + ")") +
        " QUANTIDADE_CAIXA, " + ComPonto(kPesoItem, "000") + " PESO_BRUTO, " +
        ComPonto("ROUND(NVL(" + kValorItem + ", 0), 2)") +
        " VALOR_TOTAL,"
        " 0 VOLUME, " +
        kPesoCco +
        " PESO_CCO,"
        " ROW_NUMBER() OVER (PARTITION BY P.SEQUENCIAL_PEDIDO ORDER BY PR.CODIGO_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO) SEQ"
        " FROM VORDA_VEN.PEDIDO P"
        " JOIN VORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " LEFT JOIN VORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND " +
        std::string(kSelecionados) +
        " ORDER BY NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE), P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO,"
        " PR.CODIGO_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO";
    return sql;
}

const std::string& RemessaVeiculo()
{
    static const std::string sql =
        "SELECT DISTINCT REPLACE(E.NUMERO_PLACA, ' ', '') NUMERO_PLACA, E.CODIGO_EQUIPAMENTO CODIGO,"
        " CASE WHEN E.ATIVO_INATIVO = 'A' THEN '000' ELSE '001' END SITUACAO,"
        " REPLACE(TO_CHAR(E.CAPACIDADE_CARGA, 'FM9999999999999D00'), ',', '') CAPACIDADE_CARGA,"
        " REPLACE(TO_CHAR(E.CAPACIDADE_M3, 'FM9999999999999D00'), ',', '') CAPACIDADE_M3"
        " FROM VORDA_FRO.EQUIPAMENTO E"
        " LEFT JOIN VORDA_FRO.MODELO MO ON MO.CODIGO_MODELO = E.CODIGO_MODELO"
        " LEFT JOIN VORDA_FRO.DENOMINACAO DE ON DE.CODIGO_DENOMINACAO = E.CODIGO_DENOMINACAO"
        " WHERE E.CODIGO_EQUIPAMENTO IN (SELECT NUMERO FROM VORDA.CLAUSULA_IN WHERE CHAVE = 2)"
        " AND E.ATIVO_INATIVO = 'A'"
        " ORDER BY 1";
    return sql;
}

std::string Contagem(std::string_view sql)
{
    while (!sql.empty() && std::isspace(static_cast<unsigned char>(sql.back()))) sql.remove_suffix(1);
    if (sql == RemessaPedido())
        return "SELECT COUNT(*) FROM VORDA_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND " +
               std::string(kSelecionados) +
               " AND EXISTS (SELECT 1 FROM VORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)";
    // The product's columns follow from the product: its groups are the order's items by product
    // and item values.
    // A customer row follows from the order's customer and delivery place alone: their distinct
    // pairs are formatted, not every order.
    if (sql == RemessaCliente())
        return "SELECT COUNT(*) FROM (" + kColunasRemessaCliente +
               " FROM (SELECT DISTINCT NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) CODIGO_CLIENTE,"
               " P.SEQUENCIAL_LOCAL_ENTREGA FROM VORDA_VEN.PEDIDO P" +
               kSelecionadosDaEmpresa + ") P" + JuncoesCliente("P.CODIGO_CLIENTE") + ") X" + kNoPais + ")";
    if (sql == RemessaProduto())
        return "SELECT COUNT(*) FROM (SELECT 1" + kGruposProduto.substr(0, kGruposProduto.find(" GROUP BY ")) +
               " GROUP BY I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, I.EXPEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE,"
               " I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.VALOR_UNITARIO)";
    return "SELECT COUNT(*) FROM (" + std::string(sql) + ")";
}

void Define(db::Query& consulta, const std::string& sql)
{
    consulta.SetDatabaseName(frame_roteirizacao::SessaoPadrao(), "Data_Base");
    consulta.SQL.Clear();
    consulta.SQL.Add(sql);
}

}  // namespace vorda::roteirizacao::consultas
