#pragma once
// The remote data-provider service of received invoices: the interface ISDM (RPC style) with its
// invoice record NFeStruct. The unit registers them with the SOAP runtime when the library loads;
// nothing calls the service.
#include <cstdint>
#include <string>

#include "contratos_cargas/RegistroContratos.h"
#include "platform/db/Variant.h"

namespace vorda::contratos_cargas {

// One received invoice. Every property is required: always written, never left out. Its properties
// in wire order, written once (platform/soap/Contract.h): the members and the property table come
// from this table.
#define CONTRATO_NFeStruct(P)               \
    P(std::string, chave, O, "")            \
    P(std::string, situacao, O, "")         \
    P(std::string, serie, O, "")            \
    P(std::string, dtautorizacao, O, "")    \
    P(std::string, dtemissao, O, "")        \
    P(std::string, dtcancelamento, O, "")   \
    P(std::string, docdestinatario, O, "")  \
    P(std::string, nomedestinatario, O, "") \
    P(std::string, cnpj, O, "")             \
    P(std::int32_t, nnf, O, "")             \
    P(std::int32_t, codnf, O, "")           \
    P(std::string, xmldestinatario, O, "")  \
    P(std::int32_t, eventos, O, "")         \
    P(std::string, email, O, "")
class NFeStruct : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NFeStruct)
    VORDA_SOAP_MEMBERS(CONTRATO_NFeStruct)
};
using NFeStructArray = soap::ObjectArray<NFeStruct>;

class ISDM {
public:
    static constexpr std::string_view kInterfaceName = "ISDM";
    static constexpr std::string_view kGuid = "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}";

    virtual ~ISDM() = default;
    virtual db::Variant AS_ApplyUpdates(const std::string& ProviderName, const db::Variant& Delta,
                                        std::int32_t MaxErrors, db::Variant& OwnerData, std::int32_t& ErrorCount) = 0;
    virtual db::Variant AS_GetRecords(const std::string& ProviderName, std::int32_t Count, std::int32_t Options,
                                      const std::string& CommandText, db::Variant& Params, db::Variant& OwnerData,
                                      std::int32_t& RecsOut) = 0;
    virtual db::Variant AS_DataRequest(const std::string& ProviderName, const db::Variant& Data) = 0;
    virtual db::Variant AS_GetProviderNames() = 0;
    virtual db::Variant AS_GetParams(const std::string& ProviderName, db::Variant& OwnerData) = 0;
    virtual db::Variant AS_RowRequest(const std::string& ProviderName, const db::Variant& Row, std::int32_t RequestType,
                                      db::Variant& OwnerData) = 0;
    virtual void AS_Execute(const std::string& ProviderName, const std::string& CommandText, db::Variant& Params,
                            db::Variant& OwnerData) = 0;
    virtual std::uint8_t XmlArmazenado(const std::string& grupo, const std::string& chave) = 0;
    virtual NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                                   const std::string& datainicial, const std::string& datafinal,
                                                   std::int32_t limit, const std::string& customwhere) = 0;
};

}  // namespace vorda::contratos_cargas
