#pragma once

// The program folder and the values of velostra.ini, each named once with its default.

#include <QString>

// The folder that holds the executables, unless VELOSTRA_HOME names another.
QString programFolder();
// A file or folder name inside the program folder.
QString programPath(const QString &name);
// The picture file of a product: UrunResim/<barkod>.jpg in the program folder; "" for a barcode
// that is blank or holds a path separator, ".." or a control character (it cannot name a file
// there). Any other character may stand in the name ("ABC-123", "12.34").
QString urunResmiYolu(const QString &barkod);

namespace settings {

// Password of data.pvx.
QString databasePassword();
// Used only when a new database file is made: the super-administrator's password and the first user.
QString defaultSuperAdminPassword();
QString firstUserName();
QString firstUserPassword();
// Printer of the direct receipt print; empty: the default printer.
QString receiptPrinter();
// Program that edits report templates; empty: none named. templateDesignerKey(): the setting's
// name, as a user writes it in velostra.ini.
QString templateDesigner();
QString templateDesignerKey();
// Used only when a new database file is made: the common password of the older till sign-in.
QString defaultTillPassword();
// Once the program has set one of these passwords, the database holds its digest and the set-up
// default leaves velostra.ini, so that the file keeps no password in clear (a missing key reads
// as its default again, which only a newly made database takes). Empty when the file holds it no
// more; otherwise what the user is told: the file could not be written, the password stays there.
QString forgetDefaultSuperAdminPassword();
QString forgetFirstUserPassword();
QString forgetDefaultTillPassword();
// The central bank's exchange-rate server and the maker's web server (scheme and host, no
// path: the windows add their fixed paths); empty: nothing is fetched.
QString exchangeRateServer();
QString announcementsServer();
// How long a fetch from the network may take, in milliseconds, from the seconds of the setting (a
// bad or non-positive value: 10; more than an hour: an hour).
int networkTimeoutMs();
// How long a database server may take to answer a connection, in seconds (a bad or non-positive
// value: 10; more than an hour: an hour).
int serverTimeoutSeconds();
// How long a database connection waits for another connection's lock before it gives up, in
// milliseconds (a bad or negative value: 5000).
int databaseBusyTimeoutMs();

// Writes velostra.ini with every key at its default when the file lacks it; false, with what the
// user is told in *neden, when the file cannot be read or written.
bool writeDefaults(QString *neden);

} // namespace settings
