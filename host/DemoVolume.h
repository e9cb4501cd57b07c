#pragma once
#include <functional>

struct sqlite3;

namespace vorda::host {

// Adds `orders` sales orders of the demo's companies to a demo database, with the customers,
// products and items they need: a volume to try the route-planning form on and to measure the
// remittance writers with. Issue dates spread over the last 30 days of the server's clock; a few
// customers lack coordinates, a few products their weight, a few orders are blocked at SEFAZ or
// already sent. The same count always gives the same rows. `progress`, when given, hears how many
// orders are written so far, every few thousand, and once at the end.
using DemoProgress = std::function<void(int written, int orders)>;
void AddDemoOrders(sqlite3* db, int orders, const DemoProgress& progress = {});

}  // namespace vorda::host
