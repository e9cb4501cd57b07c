/*
 * Runs one consult form modally under a scripted user, checking its starting captions, its hidden
 * filter items and the cancel result that Ctrl+F4 gives.
 */
#include <gtest/gtest.h>

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/C_Consult_FormXE.h"
#include "platform/ui/ScriptedUser.h"

using namespace vorda;
using frame_parametros::TCF_Consult_FormXE;

namespace {

TEST(SingleFormXE, CtrlF4ClosesThroughTheExitButtonAndTheFilterItemsStayHidden)
{
    ui::ScriptedUser user;
    ui::ScopedUser escopo(user);
    auto* consulta = frame_parametros::Application().CreateOwned<TCF_Consult_FormXE>();
    EXPECT_EQ(consulta->Caption(), "CF_Consult_FormXE");
    EXPECT_FALSE(consulta->Localizar->Visible());
    EXPECT_FALSE(consulta->LimparFiltro->Visible());
    EXPECT_EQ(consulta->b_imprime->Caption(), "&Imprime");
    // Queued before ShowModal, which does not return until the form is closed.
    user.Key("", ui::VK_F4, {false, true, false});
    EXPECT_EQ(consulta->ShowModal(), ui::mrCancel);
    user.Verify();
    ui::Free(consulta);
}

}  // namespace
