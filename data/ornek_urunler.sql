-- Velostra: a handful of sample products and their groups, so a new shop can sell at once.
--
-- Each row is added only when its group or barcode is not there yet, so running this file
-- again adds nothing twice. Prices and stock are Turkish number texts (decimal comma).
-- BEYAZ PEYNİR is sold by weight: it is stored under the seven-character key 2812345, and
-- a scale label such as 2812345012504 sells 1,250 kg of it.

INSERT INTO URUN_GRUPKODU (grupkodu)
SELECT 'KAHVALTILIK' WHERE NOT EXISTS (SELECT 1 FROM URUN_GRUPKODU WHERE grupkodu = 'KAHVALTILIK');

INSERT INTO URUN_GRUPKODU (grupkodu)
SELECT 'FIRIN' WHERE NOT EXISTS (SELECT 1 FROM URUN_GRUPKODU WHERE grupkodu = 'FIRIN');

INSERT INTO URUN_GRUPKODU (grupkodu)
SELECT 'TEMEL GIDA' WHERE NOT EXISTS (SELECT 1 FROM URUN_GRUPKODU WHERE grupkodu = 'TEMEL GIDA');

INSERT INTO URUN_GRUPKODU (grupkodu)
SELECT 'ÇAY KAHVE' WHERE NOT EXISTS (SELECT 1 FROM URUN_GRUPKODU WHERE grupkodu = 'ÇAY KAHVE');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691001000018', 'SÜT 1 LT', '9,75', '12,50', '50', '5', 'KAHVALTILIK', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691001000018');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691001000025', 'YOĞURT 1 KG', '21,00', '27,50', '50', '5', 'KAHVALTILIK', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691001000025');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691001000032', 'YUMURTA 10 LU', '28,00', '35,00', '50', '5', 'KAHVALTILIK', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691001000032');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691002000017', 'EKMEK', '6,00', '7,50', '50', '5', 'FIRIN', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691002000017');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691003000016', 'ŞEKER 1 KG', '24,00', '29,90', '50', '5', 'TEMEL GIDA', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691003000016');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691003000023', 'MAKARNA 500 GR', '8,40', '10,75', '50', '5', 'TEMEL GIDA', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691003000023');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691003000030', 'PİRİNÇ 1 KG', '38,00', '46,50', '50', '5', 'TEMEL GIDA', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691003000030');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691003000047', 'AYÇİÇEK YAĞI 1 LT', '52,00', '64,90', '50', '5', 'TEMEL GIDA', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691003000047');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '8691004000015', 'ÇAY 1 KG', '145,00', '179,90', '50', '5', 'ÇAY KAHVE', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '8691004000015');

INSERT INTO URUNLER (barkod, uruncinsi, alfiyat, satfiyat, stok, kritikstok, grupkodu, depomagaza)
SELECT '2812345', 'BEYAZ PEYNİR KG', '160,00', '210,00', '50', '5', 'KAHVALTILIK', 'MAGAZA'
WHERE NOT EXISTS (SELECT 1 FROM URUNLER WHERE barkod = '2812345');
