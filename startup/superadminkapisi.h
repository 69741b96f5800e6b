#pragma once

// The super-administrator gate as the guarding windows of every subsystem run it (the password
// itself is checked by startup/superadmin.h).

class MetinKutusu;
class QWidget;
class VeriBaglanti;

// True when the box holds the password. Otherwise "SÜPER ADMİN ŞİFRESİNİ YANLIŞ GİRDİNİZ!"
// (critical, "UYARI!"), the focus back to the box with its text selected, and false: the caller
// then does nothing else.
bool SuperAdminKapisi(QWidget *pencere, VeriBaglanti &vb, MetinKutusu *adminsifretxt);
