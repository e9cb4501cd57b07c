/*
 * Declares a purely abstract interface of seven calls that all have the same shape: three leading
 * texts (usuario, senha, codatm), then the payload, and one text as the answer. No call depends on
 * an earlier one through this class: it has no login step and no session field, so the credentials
 * travel again with each request. Amounts, dates and yes/no choices are plain strings as well, so
 * the compiler can't tell a swapped pair of arguments from a correct one.
 */
#pragma once
// The insurance-endorsement service: the interface ATMWebSvrPortType (RPC style, ISO-8859-1), whose
// operations submit transport documents and invoices for endorsement. Every parameter and result is
// text. The unit registers the interface when the library loads; nothing calls the service.
#include <string>
#include <string_view>

namespace vorda::contratos_cargas {

// The constants and the pure virtual methods are all it holds; an object of it can exist only
// through a derived class that implements all seven.
class ATMWebSvrPortType {
public:
    static constexpr std::string_view kInterfaceName = "ATMWebSvrPortType";
    static constexpr std::string_view kGuid = "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}";

    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~ATMWebSvrPortType() = default;
    // The whole document goes in as XML text in xmlCTe; nothing is split into fields as averbaATM
    // does.
    virtual std::string averbaCTe(const std::string& usuario, const std::string& senha, const std::string& codatm,
                                  const std::string& xmlCTe) = 0;
    // Same parameter list as averbaCTe, so only the method name decides which of the two
    // operations is meant.
    virtual std::string averbaCTe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                                    const std::string& xmlCTe) = 0;
    virtual std::string averbaNFe(const std::string& usuario, const std::string& senha, const std::string& codatm,
                                  const std::string& xmlNFe) = 0;
    virtual std::string averbaNFe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                                    const std::string& xmlNFe) = 0;
    // Takes 49 separate texts instead of one XML. Count positions when editing a call: an argument
    // left out fails to compile, but two exchanged neighbours, such as UFOrigem and UFDestino, do
    // not.
    virtual std::string averbaATM(
        const std::string& usuario, const std::string& senha, const std::string& codatm, const std::string& Serie,
        const std::string& Numero, const std::string& UFOrigem, const std::string& UFDestino, const std::string& Urbano,
        const std::string& TipoMercadoria, const std::string& ValorMercadoria, const std::string& Placa,
        const std::string& CodigoLiberacao, const std::string& CPFMotorista, const std::string& CNPJEmissor,
        const std::string& OCD, const std::string& IC, const std::string& RI, const std::string& TranspProprio,
        const std::string& DataEmissao, const std::string& TipoDocto, const std::string& TipoTransporte,
        const std::string& TipoMovimento, const std::string& TaxaRCFDC, const std::string& PercursoComplementar,
        const std::string& PercursoComplementarTransporte, const std::string& PercursoComplementarUFOrigem,
        const std::string& PercursoComplementarUFDestino, const std::string& RGMotorista, const std::string& Ramo,
        const std::string& Filial, const std::string& Rastreado, const std::string& Escolta,
        const std::string& Observacoes, const std::string& ValorContainner, const std::string& ValorAcessorios,
        const std::string& MeiosProprios, const std::string& DataEmbarque, const std::string& ValorFrete,
        const std::string& ValorDespesas, const std::string& ValorImpostos, const std::string& ValorLucrosEsperados,
        const std::string& ValorAvarias, const std::string& CodigoDaMercadoria, const std::string& HoraEmbarque,
        const std::string& CEPOrigem, const std::string& CEPDestino, const std::string& CNPJDDR,
        const std::string& MercadoriaNova, const std::string& TipoDeViagem) = 0;
    // Needs nothing beyond the three leading texts.
    virtual std::string listaErros(const std::string& usuario, const std::string& senha, const std::string& codatm) = 0;
    virtual std::string AddBackMail(const std::string& usuario, const std::string& senha, const std::string& codatm,
                                    const std::string& aplicacao, const std::string& assunto,
                                    const std::string& remetentes, const std::string& destinatarios,
                                    const std::string& corpo, const std::string& chave,
                                    const std::string& chaveresp) = 0;
};

}  // namespace vorda::contratos_cargas
