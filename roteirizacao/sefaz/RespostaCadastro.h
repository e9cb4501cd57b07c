#pragma once
#include <string>
#include <string_view>
#include <vector>

// The reply of the state registry's registration query (the taxpayer's registration of a
// document in a state) read into plain texts. The reply is outside input: reading never raises,
// a text that is not XML is reported as unreadable.
namespace vorda::roteirizacao {

// The sixteen texts of one registration answer, as the look-up fills them for the batch check.
struct TXMLCadastro {
    std::string XML;               // the whole reply
    std::string SituacaoRetorno;   // the reply's status (cStat)
    std::string MotivoRetorno;     // the reply's reason (xMotivo), or the text of an error
    std::string SituacaoCadastro;  // cSit; "1" is active
    std::string Nome;
    std::string Fantasia;
    std::string CNPJ;
    std::string IE;
    std::string Endereco;
    std::string Numero;
    std::string Bairro;
    std::string Cidade;
    std::string CEP;
    std::string UF;
    std::string RegimeApuracao;
    std::string CNAE;
};

// One registration (infCad) of a reply: the texts of its first tags of each name, entities
// decoded; the address fields come from anywhere inside the block.
struct BlocoCadastro {
    std::string cSit, xNome, xFant, CNPJ, IE, UF, xRegApur, CNAE;
    std::string xLgr, nro, xCpl, xBairro, cMun, xMun, CEP;
    bool temEndereco = false;         // the block holds an <ender>
    bool temMunicipio = false;        // ... an <xMun>
    bool temCodigoMunicipio = false;  // ... a <cMun>
};

struct RespostaCadastro {
    // The reply reports an exception of the manager or of the component ("EXCEPTION" or
    // "EspdManNFeException" in its text): `motivoExcecao` is its text without those words, "|"
    // and ";"; nothing else is read.
    bool excecao = false;
    std::string motivoExcecao;
    // The reply is well-formed XML; otherwise nothing below is filled.
    bool legivel = false;
    std::string cStat;                  // the first cStat of the reply
    std::string xMotivo;                // its first xMotivo
    std::vector<BlocoCadastro> blocos;  // the infCad blocks, in order
};

RespostaCadastro LeRespostaCadastro(std::string_view resposta);

// The reply text without every "EspdManNFeException", "EXCEPTION", "|" and ";" (any letter case).
std::string LimpaExcecao(std::string_view resposta);

}  // namespace vorda::roteirizacao
