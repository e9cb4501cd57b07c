/*
 * Prepares a logged-on database for a test, and throwaway folders for tests that need files. The
 * constructor opens one connection, fills it in one of two ways and logs on last, once the account
 * is there. Exec and Text then work on that same connection, each inside a HostScope.
 */
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <random>

#include "host/Accounts.h"
#include "host/DemoDatabase.h"
#include "host/HostAuthorizer.h"
#include "host/HostSchema.h"
#include "host/HostSettings.h"
#include "platform/db/Connection.h"

namespace vorda::test {

TestHost::TestHost(Content content, const std::string& file)
{
    db_ = file.empty() ? host::OpenHostDatabase(":memory:") : host::OpenHostDatabase(file, host::OpenMode::Create);
    if (content == Demo) {
        host::FillDemoDatabase(db_.get(), {kTestPassword, kTestRolePassword, kTestIterations});
        user_ = host::kDemoUser;
    } else {
        host::ApplyHostSchema(db_.get());
        host::CreateAccount(db_.get(), {kTestUser, kTestPassword, {}, true, {}, kTestIterations});
        host::CreateRole(db_.get(), host::kDemoRole, kTestRolePassword, kTestIterations);
        // Joins the account and the role made just above, so it follows both.
        host::GrantRole(db_.get(), host::kDemoRole, kTestUser);
        host::SetHostSetting(db_.get(), host::kHostUserSetting, kTestUser);
        user_ = kTestUser;
    }
    host::LogonTrusted(db_.get(), user_);
}

void TestHost::Exec(std::string_view sql) const
{
    host::HostScope scope(db_.get());
    try {
        db::Execute(db_.get(), sql);
    } catch (const std::exception& e) {
        // Records the failure without throwing, so the test goes on after a failed statement; Text
        // lets its exceptions through.
        ADD_FAILURE() << "statement failed: " << sql << "\n  " << e.what();
    }
}

std::string TestHost::Text(std::string_view sql) const
{
    host::HostScope scope(db_.get());
    db::Statement query(db_.get(), sql);
    return query.Step() ? query.Text(0) : std::string();
}

TempDir::TempDir()
{
    std::random_device random;
    path_ =
        std::filesystem::temp_directory_path() / ("vorda-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure without throwing, as a destructor must.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vorda::test
