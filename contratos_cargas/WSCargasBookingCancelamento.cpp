// The property tables of bookings, container shipments and the cancellation of a load: each class's
// properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace webservice_carga {

// Builds the runtime descriptors that tie C++ contract classes to their SOAP elements. Each
// StaticClass passes a braced list of property entries to soap::Describe, keeps the result in a
// function-local static and returns a reference to it. The first call for a class therefore does
// the building, and later calls return the same object. The tables share no state with one
// another, so the classes can be asked for in any order. An entry's position in its list is
// significant, as is whether it carries soap::xoNillable.
VORDA_SOAP_CLASS_DEFINED(BookingPortage2)
const soap::ClassInfo& BookingPortage2::StaticClass()
{
    // Initialisation of a local static is thread-safe in C++, so concurrent first calls still
    // build one table. If Describe threw, the static would stay uninitialised and the next call
    // would try again.
    static const auto info = soap::Describe<BookingPortage2>({
        VORDA_SOAP_PROP(BookingPortage2, Freight, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortage2, RoutingInformation, soap::xoNillable),
        VORDA_SOAP_PROP(BookingPortage2, CargoDetails, soap::xoNillable),
    });
    // The reference stays valid after the call because the static lives until program shutdown.
    // Callers share this object and get it as const.
    return info;
}

VORDA_SOAP_CLASS_DEFINED(BookingPortageCargoDetails2)
const soap::ClassInfo& BookingPortageCargoDetails2::StaticClass()
{
    // The sole entry leaves out the flag argument, so the macro's default occurrence applies
    // rather than soap::xoNillable.
    static const auto info = soap::Describe<BookingPortageCargoDetails2>({
        VORDA_SOAP_PROP(BookingPortageCargoDetails2, TotalNumberOfPackages),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(BookingContainer2)
const soap::ClassInfo& BookingContainer2::StaticClass()
{
    // The template argument and the class named in the entry must both be BookingContainer2. When
    // copying a block for a new class, change them together with the macro line and the function's
    // qualifier.
    static const auto info = soap::Describe<BookingContainer2>({
        VORDA_SOAP_PROP(BookingContainer2, ContainerDetails, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(BookingContainerDetails2)
const soap::ClassInfo& BookingContainerDetails2::StaticClass()
{
    // The order here is not alphabetical: EmptyGate comes first, while EmptyGateInDestination
    // comes last, after SealNumber. Sorting the list or grouping the two gate entries would change
    // the element sequence.
    static const auto info = soap::Describe<BookingContainerDetails2>({
        VORDA_SOAP_PROP(BookingContainerDetails2, EmptyGate),
        VORDA_SOAP_PROP(BookingContainerDetails2, TerminalName, soap::xoNillable),
        VORDA_SOAP_PROP(BookingContainerDetails2, ContainerAtCY),
        VORDA_SOAP_PROP(BookingContainerDetails2, ContainerNumber, soap::xoNillable),
        VORDA_SOAP_PROP(BookingContainerDetails2, SealNumber, soap::xoNillable),
        VORDA_SOAP_PROP(BookingContainerDetails2, EmptyGateInDestination),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(BookingStatusMaritme2)
const soap::ClassInfo& BookingStatusMaritme2::StaticClass()
{
    // UTCTimeDifference sits between StatusDateTime and StatusLocation, so the Status entries are
    // not contiguous. Keep it there, because the position is part of the contract.
    static const auto info = soap::Describe<BookingStatusMaritme2>({
        VORDA_SOAP_PROP(BookingStatusMaritme2, StatusCode, soap::xoNillable),
        VORDA_SOAP_PROP(BookingStatusMaritme2, StatusDateTime),
        VORDA_SOAP_PROP(BookingStatusMaritme2, UTCTimeDifference, soap::xoNillable),
        VORDA_SOAP_PROP(BookingStatusMaritme2, StatusLocation, soap::xoNillable),
        VORDA_SOAP_PROP(BookingStatusMaritme2, StatusRemarks, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(BookingStatusAir2)
const soap::ClassInfo& BookingStatusAir2::StaticClass()
{
    // Matches the first four entries of BookingStatusMaritme2 in order and flags, but has no
    // StatusRemarks. The tables are independent, so a change to the common entries has to be made
    // in both.
    static const auto info = soap::Describe<BookingStatusAir2>({
        VORDA_SOAP_PROP(BookingStatusAir2, StatusCode, soap::xoNillable),
        VORDA_SOAP_PROP(BookingStatusAir2, StatusDateTime),
        VORDA_SOAP_PROP(BookingStatusAir2, UTCTimeDifference, soap::xoNillable),
        VORDA_SOAP_PROP(BookingStatusAir2, StatusLocation, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(EmbarqueContainer2)
const soap::ClassInfo& EmbarqueContainer2::StaticClass()
{
    // From here to the end of the document the lists follow ordinal name order, unlike the booking
    // tables above. A new property in these classes belongs at its sorted place, not at the end.
    static const auto info = soap::Describe<EmbarqueContainer2>({
        VORDA_SOAP_PROP(EmbarqueContainer2, CodigoIntegracaoContainer, soap::xoNillable),
        VORDA_SOAP_PROP(EmbarqueContainer2, DataEmbarque, soap::xoNillable),
        VORDA_SOAP_PROP(EmbarqueContainer2, Descricao, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(PortoViagem2)
const soap::ClassInfo& PortoViagem2::StaticClass()
{
    // Every entry is nillable, Codigo included, so a port can be described without a code.
    static const auto info = soap::Describe<PortoViagem2>({
        VORDA_SOAP_PROP(PortoViagem2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(PortoViagem2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(PortoViagem2, Pais, soap::xoNillable),
        VORDA_SOAP_PROP(PortoViagem2, SiglaPais, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(NavioViagem2)
const soap::ClassInfo& NavioViagem2::StaticClass()
{
    // DataDeadLCarga precedes DataDeadLine because the names first differ after "DataDeadL", where
    // C sorts before i.
    static const auto info = soap::Describe<NavioViagem2>({
        VORDA_SOAP_PROP(NavioViagem2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(NavioViagem2, DataDeadLCarga, soap::xoNillable),
        VORDA_SOAP_PROP(NavioViagem2, DataDeadLine, soap::xoNillable),
        VORDA_SOAP_PROP(NavioViagem2, Nome, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(InLand2)
const soap::ClassInfo& InLand2::StaticClass()
{
    // InLand2, ViaTransporte2, Especie2 and Despachante2 have the same Codigo and Descricao shape,
    // yet each has its own static table, since a descriptor belongs to one C++ type and cannot
    // stand in for another.
    static const auto info = soap::Describe<InLand2>({
        VORDA_SOAP_PROP(InLand2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(InLand2, Descricao, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(ViaTransporte2)
const soap::ClassInfo& ViaTransporte2::StaticClass()
{
    static const auto info = soap::Describe<ViaTransporte2>({
        VORDA_SOAP_PROP(ViaTransporte2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(ViaTransporte2, Descricao, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(Especie2)
const soap::ClassInfo& Especie2::StaticClass()
{
    static const auto info = soap::Describe<Especie2>({
        VORDA_SOAP_PROP(Especie2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(Especie2, Descricao, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(Despachante2)
const soap::ClassInfo& Despachante2::StaticClass()
{
    static const auto info = soap::Describe<Despachante2>({
        VORDA_SOAP_PROP(Despachante2, Codigo, soap::xoNillable),
        VORDA_SOAP_PROP(Despachante2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_carga

namespace webservice_cargacancelamento {

VORDA_SOAP_CLASS_DEFINED(EnvioCancelamentoCarga2)
const soap::ClassInfo& EnvioCancelamentoCarga2::StaticClass()
{
    // The sort is by character code, with capitals before lower case: CTes comes before
    // CancelarDocumentosEmitidosNoEmbarcador because T (84) is less than a (97). A
    // case-insensitive sort would swap them and alter the sequence. Of the 16 entries, 8 are
    // nillable; the other 8, such as DuplicarCarga, ProtocoloCarga and Situacao, use the default
    // occurrence.
    static const auto info = soap::Describe<EnvioCancelamentoCarga2>({
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, AverbacaoCTes, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, CTes, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, CancelarDocumentosEmitidosNoEmbarcador),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, DataCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, DuplicarCarga),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, EnviouAverbacoesCTesParaCancelamento),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, Justificativa, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, JustificativaCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, LiberarPedidosParaMontagemCarga),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, MotivoCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, OperadorResponsavel, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, ProtocoloCarga),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, Situacao),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, SituacaoCargaNoCancelamento),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, Tipo),
        VORDA_SOAP_PROP(EnvioCancelamentoCarga2, Usuario, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(EnvioCancelamentoCTe2)
const soap::ClassInfo& EnvioCancelamentoCTe2::StaticClass()
{
    // All nine entries are nillable, including Cancelado and Status, so code reading this type has
    // to cope with any of them being null.
    static const auto info = soap::Describe<EnvioCancelamentoCTe2>({
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, Cancelado, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, DataAnulacao, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, DataCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, DataRetornoSefaz, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, MensagemRetornoSefaz, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, ObservacaoCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, ProtocoloCancelamentoInutilizacao, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoCTe2, Status, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(EnvioCancelamentoAverbacaoCTe2)
const soap::ClassInfo& EnvioCancelamentoAverbacaoCTe2::StaticClass()
{
    // Status is not nillable here, although the entry of the same name in EnvioCancelamentoCTe2
    // is. Flags are set per class, so don't carry them over by property name.
    static const auto info = soap::Describe<EnvioCancelamentoAverbacaoCTe2>({
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, ChaveCTe, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, CodigoIntegracao),
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, CodigoRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, DataRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, MensagemRetorno, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, Protocolo, soap::xoNillable),
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, Status),
        VORDA_SOAP_PROP(EnvioCancelamentoAverbacaoCTe2, Tipo),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(JustificativaCancelamento2)
const soap::ClassInfo& JustificativaCancelamento2::StaticClass()
{
    // Codigo is not nillable, in contrast to the Codigo of the booking lookup types such as
    // Especie2. The shorter name sorts before CodigoIntegradao, which begins with it.
    static const auto info = soap::Describe<JustificativaCancelamento2>({
        VORDA_SOAP_PROP(JustificativaCancelamento2, Codigo),
        VORDA_SOAP_PROP(JustificativaCancelamento2, CodigoIntegradao, soap::xoNillable),
        VORDA_SOAP_PROP(JustificativaCancelamento2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_cargacancelamento

namespace embarcador_financeiro {

VORDA_SOAP_CLASS_DEFINED(Justificativa2)
const soap::ClassInfo& Justificativa2::StaticClass()
{
    // Has the same three entries and flags as JustificativaCancelamento2, but is a distinct type
    // in another namespace. Keep the two apart, as the namespace is part of the C++ type's
    // identity.
    static const auto info = soap::Describe<Justificativa2>({
        VORDA_SOAP_PROP(Justificativa2, Codigo),
        VORDA_SOAP_PROP(Justificativa2, CodigoIntegradao, soap::xoNillable),
        VORDA_SOAP_PROP(Justificativa2, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_financeiro

namespace webservice_cargacancelamento {

// The cancellation namespace is reopened because Justificativa2 had to be defined in
// embarcador_financeiro. Moving this block up into that namespace would define a member of a
// different class.
VORDA_SOAP_CLASS_DEFINED(CargaCancelamento3)
const soap::ClassInfo& CargaCancelamento3::StaticClass()
{
    // ProtocoloCancelamento precedes ProtocoloCarga because n sorts before r in the third letter
    // after "Protocolo". The two nillable entries come first purely through the name order; the
    // flag plays no part in placement.
    static const auto info = soap::Describe<CargaCancelamento3>({
        VORDA_SOAP_PROP(CargaCancelamento3, DataCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CargaCancelamento3, MotivoCancelamento, soap::xoNillable),
        VORDA_SOAP_PROP(CargaCancelamento3, PossuiDocumentoCancelado),
        VORDA_SOAP_PROP(CargaCancelamento3, ProtocoloCancelamento),
        VORDA_SOAP_PROP(CargaCancelamento3, ProtocoloCarga),
    });
    return info;
}

}  // namespace webservice_cargacancelamento
}  // namespace vorda::contratos_cargas
